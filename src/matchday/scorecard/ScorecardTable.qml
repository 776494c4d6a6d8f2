import QtQuick
import Kivo.Controls

// A heading and a row for each `ScorecardLine`, with its figures in columns on the right.
Column {
    id: table

    property string title
    property var columns: []
    property real columnWidth: 34
    // The figure that matters most.
    property int mainColumn: 0
    property alias lines: rows.model

    width: parent ? parent.width : 0

    Row {
        height: 22

        SectionLabel {
            width: table.width - table.columns.length * table.columnWidth
            text: table.title
        }

        Repeater {
            model: table.columns

            Caption {
                required property string modelData

                width: table.columnWidth
                font.bold: true
                font.pixelSize: Theme.small
                horizontalAlignment: Text.AlignRight
                text: modelData
            }
        }
    }

    Repeater {
        id: rows

        Item {
            id: line

            required property var modelData

            width: table.width
            height: modelData.wicketReason ? 42 : 32

            Rectangle {
                width: parent.width
                height: 1
                color: Theme.border
            }

            Row {
                y: 8

                Heading {
                    width: table.width - table.columns.length * table.columnWidth
                    font.pixelSize: Theme.body
                    text: line.modelData.name
                }

                Repeater {
                    model: line.modelData.figures

                    KivoText {
                        required property int index
                        required property string modelData

                        width: table.columnWidth
                        color: font.bold ? Theme.text : Theme.secondaryText
                        font.bold: index === table.mainColumn
                        horizontalAlignment: Text.AlignRight
                        text: modelData
                    }
                }
            }

            Caption {
                y: 24
                width: parent.width
                color: line.modelData.isNotOut ? Theme.green : Theme.secondaryText
                font.pixelSize: Theme.small
                text: line.modelData.wicketReason
            }
        }
    }
}
