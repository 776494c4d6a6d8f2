import QtQuick
import QtQuick.Layouts
import Kivo.Controls

// The card of one save slot. `row` is a `SaveSlotCard`.
Card {
    id: card

    required property var row
    required property int index
    readonly property bool isLoading: !row.hasCareer && !row.isEmpty && !row.hasFailed

    signal continueClicked
    signal deleteClicked
    signal newGameClicked
    signal retryClicked

    height: 120
    radius: 16

    TintedCard {
        anchors.fill: parent
        radius: 16
        tint: card.row.color
        visible: card.row.hasCareer
    }

    LoadingBar {
        anchors.centerIn: parent
        visible: card.isLoading
    }

    Item {
        anchors { fill: parent; margins: Theme.margin }
        visible: !card.isLoading

        Item {
            id: badge

            width: 80
            height: parent.height

            FadeInTurn on opacity { running: !card.isLoading }

            Picture {
                anchors.centerIn: parent
                path: card.row.logo
                size: 84
            }

            Icon {
                anchors.centerIn: parent
                color: card.row.hasFailed ? Theme.gold : Theme.portrait
                name: card.row.hasFailed ? "error_outline" : "shield"
                size: card.row.hasFailed ? 56 : 84
                visible: !card.row.hasCareer
            }

            Icon {
                anchors.centerIn: parent
                color: Theme.highlight
                name: "sports_cricket"
                size: 34
                visible: card.row.isEmpty
            }
        }

        Column {
            anchors { left: badge.right; leftMargin: Theme.margin; right: parent.right }
            spacing: 2

            FadeInTurn on opacity { running: !card.isLoading }

            Heading {
                width: parent.width
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.small
                text: card.row.hasCareer ? card.row.clubName : "SLOT " + (card.index + 1)
            }

            Caption {
                text: card.row.hasCareer ? card.row.season : card.row.isEmpty ? "A new club is waiting for you" : "The save file cannot be opened"
            }
        }

        RowLayout {
            anchors { left: badge.right; leftMargin: Theme.margin; right: parent.right; bottom: parent.bottom }
            spacing: Theme.gap

            FadeInTurn on opacity { running: !card.isLoading; turn: 1 }

            SButton {
                Layout.fillWidth: true
                glyph: "play_arrow"
                primary: true
                text: "Continue"
                visible: card.row.hasCareer
                onClicked: card.continueClicked()
            }

            SButton {
                text: "Delete"
                visible: card.row.hasCareer
                onClicked: card.deleteClicked()
            }

            SButton {
                Layout.fillWidth: true
                glyph: "add"
                primary: true
                text: "New Game"
                visible: card.row.isEmpty
                onClicked: card.newGameClicked()
            }

            SButton {
                Layout.fillWidth: true
                text: "Try Again"
                visible: card.row.hasFailed
                onClicked: card.retryClicked()
            }
        }
    }
}
