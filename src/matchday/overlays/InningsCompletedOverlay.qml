import QtQuick
import Kivo.Controls
import Kivo.MatchDay

InningsCompletedOverlayBase {
    id: overlay

    AlertFrame {
        showsHeading: false

        SectionLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "End of the first innings"
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            Heading {
                id: score

                font.pixelSize: Theme.huge
                text: overlay.title
            }

            Caption {
                anchors.baseline: score.baseline
                font.pixelSize: Theme.large
                text: overlay.overlayText
            }
        }

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            path: overlay.teamLogo
            size: 88
        }

        Paragraph {
            width: parent.width
            color: Theme.text
            text: overlay.task
        }
    }
}
