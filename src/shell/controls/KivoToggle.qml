import QtQuick
import Kivo.Controls

// A group of tabs. Bind `currentIndex` to the state, and change the state in `onSelected`.
Card {
    id: tabs

    property var options: []
    property int currentIndex: 0

    signal selected(int index)

    width: parent ? parent.width : 0
    implicitHeight: Theme.touch

    Row {
        Repeater {
            model: tabs.options

            SButton {
                required property int index
                required property string modelData
                readonly property bool isActive: index === tabs.currentIndex

                Accessible.role: Accessible.PageTab
                width: tabs.width / tabs.options.length
                color: isActive ? Theme.accent : Theme.card
                enabled: !isActive
                font.pixelSize: Theme.body
                inset: 3
                opacity: 1
                text: modelData
                textColor: isActive ? Theme.text : Theme.secondaryText
                onClicked: tabs.selected(index)
            }
        }
    }
}
