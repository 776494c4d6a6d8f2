import QtQuick
import Kivo.Controls

// A card as wide as its parent and as tall as the column of things in it. They take `width: parent.width`.
Card {
    id: panel

    default property alias content: column.data
    property alias spacing: column.spacing
    property real padding: Theme.margin

    width: parent ? parent.width : 0
    implicitHeight: column.height + 2 * padding

    Column {
        id: column

        x: panel.padding
        y: panel.padding
        width: panel.width - 2 * panel.padding
        spacing: Theme.gap
    }
}
