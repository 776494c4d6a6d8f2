import QtQuick
import Kivo.Controls

// One side of the season's accounts. Each line has a bar for its share of the total.
Panel {
    id: account

    property alias lines: repeater.model
    property int total
    property color tint

    spacing: 12

    Repeater {
        id: repeater

        Row {
            id: line

            required property var modelData

            spacing: 10

            GlyphBadge {
                glyph: line.modelData.glyph
                size: 34
                tint: line.modelData.amount === 0 ? Theme.secondaryText : account.tint
            }

            Column {
                width: account.width - 2 * account.padding - 44
                spacing: 6

                ValueRow {
                    label: line.modelData.label

                    MoneyTextPrefab { isWhiteColor: number === 0; number: line.modelData.amount }
                }

                FillBar {
                    width: parent.width
                    height: 5
                    fill: account.total === 0 ? 0 : line.modelData.amount / account.total
                    fillColor: account.tint
                }
            }
        }
    }
}
