import QtQuick
import QtQuick.Layouts
import Kivo.Controls

// A few pictures to choose from, between two arrows. Each option has a `name` and a `picture`.
// Bind `currentIndex` to the state, and change the state in `onSelected`.
RowLayout {
    id: strip

    property var options: []
    property int currentIndex: 0

    signal selected(int index)

    width: parent ? parent.width : 0
    spacing: 6

    IconButton {
        objectName: "left"
        enabled: strip.currentIndex > 0
        glyph: "chevron_left"
        text: "Previous"
        onClicked: strip.selected(strip.currentIndex - 1)
    }

    Item {
        id: room

        Layout.fillWidth: true
        implicitHeight: tiles.height

        Row {
            id: tiles

            spacing: strip.spacing

            Repeater {
                model: strip.options.length

                TapCard {
                    id: tile

                    required property int index

                    width: (room.width + tiles.spacing) / strip.options.length - tiles.spacing
                    height: width
                    selected: index === strip.currentIndex
                    text: strip.options[index].name
                    tooltip: text
                    onClicked: strip.selected(index)

                    Picture {
                        anchors { fill: parent; margins: 7 }
                        path: strip.options[tile.index].picture
                    }
                }
            }
        }
    }

    IconButton {
        objectName: "right"
        enabled: strip.currentIndex < strip.options.length - 1
        glyph: "chevron_right"
        text: "Next"
        onClicked: strip.selected(strip.currentIndex + 1)
    }
}
