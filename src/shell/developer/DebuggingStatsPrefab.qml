import QtQuick
import Kivo.Controls
import Kivo.Shell

DebuggingStatsPrefabBase {
    id: stats

    z: 2

    Column {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: 68 }
        spacing: 4

        Panel {
            color: Theme.scrim
            visible: stats.consoleErrors !== ""

            Paragraph {
                width: parent.width
                color: Theme.lightRed
                font.pixelSize: Theme.small
                horizontalAlignment: Text.AlignLeft
                text: stats.consoleErrors.slice(-800).trim()
            }

            SButton {
                text: "Clear"
                onClicked: stats.onClickClearConsole()
            }
        }

        Tag {
            color: Theme.scrim
            text: stats.text
        }
    }
}
