import QtQuick
import Kivo.Controls

// Figures above their labels. Each of `figures` has a `label` and a `value`.
Grid {
    id: grid

    property alias figures: cells.model

    width: parent.width
    columns: Math.min(4, Math.max(1, cells.count))
    rowSpacing: Theme.margin

    Repeater {
        id: cells

        Column {
            id: cell

            required property var modelData

            width: grid.width / grid.columns

            Heading {
                width: parent.width
                font.pixelSize: Theme.title
                fontSizeMode: Text.HorizontalFit
                horizontalAlignment: Text.AlignHCenter
                text: cell.modelData.value
            }

            Caption {
                width: parent.width
                font.pixelSize: Theme.small
                horizontalAlignment: Text.AlignHCenter
                text: cell.modelData.label
            }
        }
    }
}
