import QtQuick
import QtQuick.Layouts
import Kivo.Controls

// One season, which leads to its standings, above the milestones of its year.
Column {
    id: summary

    required property int index
    required property var row

    signal opened

    width: ListView.view.width

    TapCard {
        width: parent.width
        height: 68
        text: "Season " + summary.row.year
        onClicked: summary.opened()

        RowLayout {
            anchors { fill: parent; leftMargin: Theme.margin; rightMargin: 4 }
            spacing: Theme.gap

            GlyphBadge {
                readonly property bool isChampion: summary.row.position === 1 && !summary.row.isInProgress

                glyph: isChampion ? "emoji_events" : summary.row.isInProgress ? "sports_cricket" : "flag"
                tint: isChampion ? Theme.gold : Theme.highlight
            }

            Column {
                Layout.fillWidth: true

                Heading { font.pixelSize: Theme.title; text: summary.row.year }
                Caption { text: summary.row.division }
            }

            Tag { color: Theme.accent; text: "In progress"; visible: summary.row.isInProgress }
            Tag { color: Theme.positive; text: "Promoted"; visible: summary.row.isPromoted }
            Tag { color: Theme.negative; text: "Relegated"; visible: summary.row.isRelegated }

            Heading {
                Layout.minimumWidth: 40
                color: summary.row.position === 1 ? Theme.gold : Theme.text
                font.pixelSize: Theme.title
                horizontalAlignment: Text.AlignRight
                text: summary.row.position + summary.row.suffix
            }

            Icon {
                color: Theme.secondaryText
                name: "chevron_right"
            }
        }
    }

    Repeater {
        model: summary.row.milestones

        Item {
            id: milestone

            required property var modelData

            width: summary.width
            height: words.height + 16

            Rectangle {
                x: 33
                width: 2
                height: parent.height
                color: Theme.border
            }

            RoundedRectangle {
                x: 29
                y: 13
                width: 10
                height: 10
                color: Theme.highlight
                radius: 5
            }

            Column {
                id: words

                x: 50
                y: 10
                width: parent.width - 58
                spacing: 4

                Paragraph {
                    width: parent.width
                    font.pixelSize: Theme.body
                    horizontalAlignment: Text.AlignLeft
                    text: summary.row.year + " · " + milestone.modelData.description
                }

                Tag {
                    text: milestone.modelData.bannerText
                    visible: text !== ""
                }
            }
        }
    }
}
