import QtQuick
import Kivo.Controls
import Kivo.Platform

// Bind `currentIndex` to the state, and change the state in `onSelected`.
TapCard {
    id: dropdown

    property var options: []
    property int currentIndex: 0

    signal selected(int index)

    Accessible.role: Accessible.ComboBox
    width: parent ? parent.width : 0
    text: options[currentIndex] ?? ""
    onClicked: menu.active = true

    KivoText {
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: 36 }
        font.pixelSize: Theme.large
        text: dropdown.text
    }

    Icon {
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        name: "arrow_drop_down"
    }

    Loader {
        id: menu

        active: false
        sourceComponent: Item {
            DropdownMenu {
                parent: Stage.canvas
                field: dropdown.mapToItem(Stage.canvas, 0, 0, dropdown.width, dropdown.height)
                options: dropdown.options
                currentIndex: dropdown.currentIndex
                onClosed: index => {
                    if (index >= 0 && index !== dropdown.currentIndex)
                        dropdown.selected(index)
                    menu.active = false
                }
            }
        }
    }
}
