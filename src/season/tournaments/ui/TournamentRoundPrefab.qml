import QtQuick
import QtQuick.Layouts
import Kivo.Controls
import Kivo.Season

// One round: its result, the button that plays it, or a lock.
Card {
    id: round

    required property int index
    required property var row
    readonly property bool isLocked: !row.isPlayed && !row.isNext

    signal opened

    width: ListView.view.width
    height: isLocked ? 56 : 76
    border.color: row.isNext ? Theme.accent : Theme.border

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.gap }
        spacing: Theme.gap

        Picture {
            path: round.row.opponent.logo
            size: 44

            Icon {
                anchors.centerIn: parent
                color: Theme.secondaryText
                name: "lock"
                visible: round.isLocked
            }
        }

        Column {
            Layout.fillWidth: true
            spacing: 2

            Caption {
                text: round.row.title
            }

            Heading {
                width: parent.width
                fontSizeMode: Text.HorizontalFit
                text: round.row.opponent.name
                visible: !round.isLocked
            }

            TournamentRewardPrefab {
                reward: round.row.reward
            }
        }

        Tag {
            color: round.row.isWon ? Theme.positive : Theme.negative
            text: round.row.isWon ? "Win" : "Loss"
            visible: round.row.isPlayed
        }

        IconButton {
            glyph: "list_alt"
            text: "Scorecard"
            visible: round.row.isPlayed
            onClicked: round.opened()
        }

        SButton {
            primary: true
            text: "Play"
            visible: round.row.isNext
            onClicked: round.opened()
        }
    }
}
