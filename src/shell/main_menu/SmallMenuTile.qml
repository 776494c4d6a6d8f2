import QtQuick
import Kivo.Controls

// Shows its `pictures` in turn, or its glyph if there are none.
MainMenuBlob {
    id: tile

    property alias glyph: symbol.name
    property var pictures: []
    property int turn: 0

    Column {
        anchors.centerIn: parent
        spacing: 4

        Icon {
            id: symbol

            anchors.horizontalCenter: parent.horizontalCenter
            height: 30
            color: Theme.highlight
            size: 26
            visible: !picture.visible
        }

        Picture {
            id: picture

            anchors.horizontalCenter: parent.horizontalCenter
            path: tile.pictures[tile.turn % tile.pictures.length] ?? ""
            size: 30
            visible: tile.pictures.length > 0

            SequentialAnimation on opacity {
                loops: Animation.Infinite
                running: tile.pictures.length > 1

                PauseAnimation { duration: 2500 }
                NumberAnimation { to: 0; duration: 700 }
                ScriptAction { script: ++tile.turn } // qmllint disable type
                NumberAnimation { to: 1; duration: 700 }
            }
        }

        KivoText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: tile.text
        }
    }
}
