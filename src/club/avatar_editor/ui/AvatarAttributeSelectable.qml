import QtQuick
import Kivo.Controls
import Kivo.Club

// One cell of a section. `row` is an `AvatarChoice`.
TapCard {
    id: cell

    required property var row

    Accessible.checked: row.isSelected
    Accessible.role: Accessible.RadioButton
    color: Theme.portrait
    selected: row.isSelected
    text: row.name

    AvatarChoicePicture {
        anchors { fill: parent; margins: 6 }
        choice: cell.row
    }
    RoundedRectangle {
        anchors { right: parent.right; top: parent.top; margins: 2 }
        width: 20
        height: 20
        color: Theme.accent
        radius: 10
        visible: cell.selected

        Icon {
            anchors.centerIn: parent
            name: "check"
            size: 14
        }
    }
}
