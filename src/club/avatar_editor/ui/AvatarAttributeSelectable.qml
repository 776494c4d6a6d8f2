import QtQuick
import Kivo.Controls

// One cell of a section. `row` is an `AvatarChoice`.
TapCard {
    id: cell

    required property var row

    Accessible.checked: row.isSelected
    Accessible.role: Accessible.RadioButton
    color: Theme.portrait
    selected: row.isSelected
    text: row.name

    Rectangle {
        anchors { fill: parent; margins: 6 }
        clip: true
        color: cell.row.swatch
        radius: 7

        Picture {
            readonly property real zoom: parent.width / cell.row.closeUp.width

            x: -zoom * cell.row.closeUp.x
            y: -zoom * cell.row.closeUp.y
            path: cell.row.picture
            size: zoom * 100
        }
    }
    Picture {
        anchors.centerIn: parent
        path: cell.row.isNone ? "icons/ban" : ""
        size: 0.6 * cell.height
        tint: Theme.red
    }
    Rectangle {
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
