import QtQuick
import Kivo.Controls

MainMenuBlob {
    id: tile

    property alias glyph: symbol.name
    property alias tint: symbol.color
    property alias detail: caption.text

    Column {
        anchors { left: parent.left; leftMargin: Theme.margin; verticalCenter: parent.verticalCenter }

        Item {
            width: 34
            height: Math.min(38, tile.height - 45)

            Rectangle {
                width: height
                height: parent.height - 4
                color: Qt.alpha(tile.tint, 0.18)
                radius: 10

                Icon {
                    id: symbol

                    anchors.centerIn: parent
                    size: parent.height * 0.65
                }
            }
        }

        Heading {
            text: tile.text
        }

        Caption {
            id: caption
        }
    }
}
