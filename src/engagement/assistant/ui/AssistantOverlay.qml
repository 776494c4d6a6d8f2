import QtQuick
import Kivo.Controls
import Kivo.Engagement

AssistantOverlayBase {
    id: overlay

    buttonText: "Got it"
    title: "Head Coach"

    AlertFrame {
        showsHeading: false

        Row {
            spacing: Theme.margin

            CoachFace {
                size: 64
            }

            Column {
                anchors.verticalCenter: parent.verticalCenter

                Heading {
                    font.pixelSize: Theme.title
                    text: Career.coachName
                }

                Caption {
                    text: overlay.title
                }
            }
        }

        Paragraph {
            width: parent.width
            color: Theme.text
            horizontalAlignment: Text.AlignLeft
            lineHeight: 1.2
            text: overlay.overlayText
            visible: text !== ""
        }
    }
}
