import QtQuick
import Kivo.Controls
import Kivo.Engagement

ShareOverlayBase {
    id: overlay

    buttonText: "Close"
    title: "Tell your friends"

    AlertFrame {
        above: Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            path: Career.appLogo
            size: 64
        }

        Panel {
            color: Theme.page

            Paragraph {
                width: parent.width
                font.pixelSize: Theme.body
                text: overlay.shareText
            }
        }
        Row {
            width: parent.width
            spacing: Theme.gap

            SharingRoute { text: "WhatsApp"; glyph: "chat"; tint: Theme.green; onClicked: overlay.onClickWhatsApp() }
            SharingRoute { text: "Twitter"; glyph: "tag"; onClicked: overlay.onClickTwitter() }
            SharingRoute { text: "More"; glyph: "share"; tint: Theme.gold; onClicked: overlay.onClickGeneric() }
        }
    }
}
