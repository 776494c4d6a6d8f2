import QtQuick
import Kivo.Controls

// A radio list. Bind `currentIndex` to the state, and change the state in `onSelected`.
Column {
    id: selector

    property var options: []
    property int currentIndex: -1

    signal selected(int index)

    width: parent ? parent.width : 0

    Repeater {
        model: selector.options

        TapArea {
            id: option

            required property int index
            required property string modelData
            readonly property bool isChecked: index === selector.currentIndex

            Accessible.role: Accessible.RadioButton
            Accessible.checked: isChecked
            width: selector.width
            text: modelData
            onClicked: selector.selected(index)

            Icon {
                height: parent.height
                color: option.shade(option.isChecked ? Theme.highlight : Theme.secondaryText)
                name: option.isChecked ? "radio_button_checked" : "radio_button_unchecked"
            }

            KivoText {
                anchors { fill: parent; leftMargin: 32 }
                font.pixelSize: Theme.large
                text: option.text
            }
        }
    }
}
