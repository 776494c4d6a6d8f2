import QtQuick
import Kivo.Controls
import Kivo.Club

ContractAcceptedOverlayBase {
    id: overlay

    AlertFrame {
        above: Item {
            width: parent.width
            height: 180

            Picture {
                anchors.centerIn: parent
                path: "effects/burst"
                size: 180
                tint: Theme.gold

                SequentialAnimation on scale {
                    PropertyAction { value: 0 }
                    PauseAnimation { duration: 100 }
                    NumberAnimation { to: 1; duration: 600; easing.type: Easing.OutBack }
                }
            }
            CustomAvatarPrefab {
                anchors.centerIn: parent
                animateJerseyColor: true
                look: overlay.card.avatar
                size: 104
            }
        }

        Paragraph {
            width: parent.width
            color: Theme.text
            font.bold: true
            font.pixelSize: Theme.title
            text: overlay.card.playerName
        }
        Paragraph {
            width: parent.width
            text: "Signed until the end of " + overlay.expiryYear + "!"
        }
    }
    ConfettiEffect {
        anchors.fill: parent
        delay: 100
        timer: 2000
    }
}
