import QtQuick
import Kivo.Controls

// Bind `isOn` to the state, and change the state in `onClicked`.
TapArea {
    id: checkbox

    property bool isOn: false

    Accessible.role: Accessible.CheckBox
    Accessible.checked: isOn
    width: parent ? parent.width : 0

    KivoText {
        anchors { left: parent.left; right: box.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        font.pixelSize: Theme.large
        text: checkbox.text
    }

    RoundedRectangle {
        id: box

        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 26
        height: 26
        color: checkbox.shade(checkbox.isOn ? Theme.levelOn : Theme.portrait)
        radius: 7

        Icon {
            anchors.centerIn: parent
            color: checkbox.isOn ? Theme.text : Theme.secondaryText
            name: checkbox.isOn ? "check" : "close"
            size: 18
        }
    }
}
