import QtQuick
import Kivo.Controls
import Kivo.Season

DivisionRulesOverlayBase {
    id: overlay

    AlertFrame {
        above: Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            path: "icons/trophy"
            size: 56
        }

        Repeater {
            model: overlay.rules

            Paragraph {
                required property string modelData

                width: parent.width
                color: Theme.text
                horizontalAlignment: Text.AlignLeft
                text: modelData
            }
        }
    }
}
