import QtQuick
import Kivo.Controls

// The six columns of the table, for its header and for each club.
Row {
    id: columns

    property var figures: []
    property bool isHeader: false

    Repeater {
        model: [22, 22, 22, 22, 50, 30]

        KivoText {
            required property int index
            required property int modelData
            readonly property bool isPoints: index === 5

            width: modelData
            height: 20
            color: isPoints && !columns.isHeader ? Theme.text : Theme.secondaryText
            font.bold: isPoints || columns.isHeader
            font.pixelSize: columns.isHeader ? Theme.small : isPoints ? Theme.large : Theme.body
            horizontalAlignment: Text.AlignRight
            text: columns.figures[index]
        }
    }
}
