import QtQuick
import Kivo.Controls

// The open list of a `KivoDropdown`, below its field, or above it where there is more room.
Item {
    id: menu

    property rect field
    property var options: []
    property int currentIndex: 0

    // The option chosen, or -1.
    signal closed(int index)

    readonly property real roomBelow: height - field.bottom - 16
    readonly property real roomAbove: field.top - 16
    readonly property real fullHeight: options.length * Theme.touch + 8
    readonly property bool opensDown: roomBelow >= Math.min(fullHeight, roomAbove)

    anchors.fill: parent
    Component.onCompleted: forceActiveFocus()
    Keys.onEscapePressed: menu.closed(-1)
    Keys.onBackPressed: menu.closed(-1)

    Cover {
        onClicked: menu.closed(-1)
    }

    Card {
        x: menu.field.x
        y: menu.opensDown ? menu.field.bottom + 4 : menu.field.top - height - 4
        width: menu.field.width
        height: Math.min(menu.fullHeight, menu.opensDown ? menu.roomBelow : menu.roomAbove)
        border.color: Theme.portrait
        color: Theme.border

        KivoList {
            id: list

            anchors { fill: parent; margins: 4 }
            model: menu.options
            spacing: 0
            delegate: TapArea {
                id: option

                required property int index
                required property string modelData

                width: list.width
                text: modelData
                onClicked: menu.closed(index)

                RoundedFace {
                    color: option.shade(option.index === menu.currentIndex ? Theme.portrait : Theme.border)
                    corner: 9
                }

                KivoText {
                    anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
                    font.pixelSize: Theme.large
                    text: option.text
                }
            }

            Component.onCompleted: positionViewAtIndex(menu.currentIndex, ListView.Contain)
        }
    }
}
