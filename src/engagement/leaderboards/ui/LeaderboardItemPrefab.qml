import QtQuick
import QtQuick.Layouts
import Kivo.Controls

// One club of a leaderboard. `row` is a `LeaderboardRow`; the first three have medals.
Card {
    id: entry

    required property var row
    property alias logo: crest.path
    readonly property bool hasMedal: row.position >= 1 && row.position <= 3

    objectName: row.isUser ? "ownEntry" : ""
    height: 52
    border.color: row.isUser ? Theme.accent : Theme.border
    border.width: row.isUser ? 2 : 1

    RowLayout {
        anchors { fill: parent; leftMargin: 10; rightMargin: Theme.margin }
        spacing: 10

        RoundedRectangle {
            implicitWidth: Math.max(32, position.width + 12)
            implicitHeight: 32
            color: entry.hasMedal ? [Theme.gold, Theme.silver, Theme.bronze][entry.row.position - 1] : Theme.border
            radius: 16

            Heading {
                id: position

                anchors.centerIn: parent
                color: entry.hasMedal ? Theme.bar : Theme.text
                text: entry.row.position
            }
        }
        Column {
            Layout.fillWidth: true

            Heading {
                width: parent.width
                maximumLineCount: 1
                text: entry.row.title
            }
            Caption {
                width: parent.width
                font.pixelSize: Theme.small
                maximumLineCount: 1
                text: entry.row.manager
                visible: text !== ""
            }
        }
        Picture {
            id: crest

            size: 32
            visible: path !== ""
        }
        Heading {
            color: Theme.gold
            text: Career.formatNumber(entry.row.reputation)
        }
    }
}
