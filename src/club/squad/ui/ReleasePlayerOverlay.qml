import QtQuick
import Kivo.Controls
import Kivo.Club

ReleasePlayerOverlayBase {
    id: overlay

    YesNoFrame {
        yesButton.color: Theme.negative

        Panel {
            color: Theme.page
            padding: 10

            PlayerAvatarPrefab {
                width: parent.width
                card: overlay.card
            }
        }

        ValueRow {
            label: "You receive"

            MoneyTextPrefab {
                font.pixelSize: Theme.title
                number: overlay.feeReceived
            }
        }
    }
}
