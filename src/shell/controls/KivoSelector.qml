import QtQuick
import Kivo.Controls

// A radio list, as a grid of cards. Each option has a `label` and a `picture`.
// Bind `currentIndex` to the state, and change the state in `onSelected`.
Grid {
    id: selector

    property var options: []
    property int currentIndex: -1

    signal selected(int index)

    width: parent ? parent.width : 0
    columns: 3
    spacing: Theme.gap

    Repeater {
        model: selector.options

        TapCard {
            id: option

            required property int index
            required property var modelData

            Accessible.role: Accessible.RadioButton
            Accessible.checked: selected
            width: (selector.width + selector.spacing) / selector.columns - selector.spacing
            height: 64
            color: selected ? Qt.darker(Theme.accent, 1.7) : Theme.card
            selected: index === selector.currentIndex
            text: modelData.label
            onClicked: selector.selected(index)

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 11
                width: 33
                height: 22
                path: option.modelData.picture
            }

            KivoText {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 39
                font.bold: option.selected
                text: option.text
            }
        }
    }
}
