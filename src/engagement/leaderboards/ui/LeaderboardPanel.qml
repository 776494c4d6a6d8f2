import QtQuick
import Kivo.Controls
import Kivo.Engagement

LeaderboardPanelBase {
    id: panel

    property string userLogo
    readonly property string trophy: "no_atlas/trophies/gold/gold_6"

    LoadablePanel {
        isLoading: false

        SectionLabel {
            id: heading

            height: 24
            leftPadding: Theme.margin
            text: "Rank and club"
        }
        SectionLabel {
            anchors { right: parent.right; rightMargin: Theme.margin }
            height: heading.height
            text: "Points"
        }
        KivoList {
            id: list

            anchors { fill: parent; topMargin: heading.height }
            emptyText: "Your club has not been ranked yet."
            model: panel.rows
            spacing: 4
            delegate: LeaderboardItemPrefab {
                width: list.width
                logo: row.isUser ? panel.userLogo : ""
            }
            footer: SectionLabel {
                width: list.width
                height: 40
                horizontalAlignment: Text.AlignHCenter
                text: "Out of " + panel.playerCount + " players"
                visible: list.count > 0
            }
        }
        // Takes up the room that a short table leaves.
        Card {
            anchors { fill: parent; topMargin: heading.height + list.contentHeight }
            visible: list.count > 0 && height > invitation.height + 2 * Theme.margin

            Column {
                id: invitation

                anchors.centerIn: parent
                width: list.width - 4 * Theme.margin
                spacing: Theme.gap

                Picture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    path: panel.trophy
                    size: 96
                }
                Paragraph {
                    width: parent.width
                    color: Theme.text
                    text: "Complete the daily challenges to earn points for your club."
                }
            }
        }
    }
    OnlinePanelWait {
        picture: panel.trophy
        steps: ["Sending in your score...", "Counting up the points...", "Putting the clubs in order..."]
        tip: panel.isAllTime ? "Every challenge you claim adds to your club's points for good."
                             : "Each day brings four new challenges. The hardest is worth up to 100 points."
    }
    // The tab of the table that failed cannot be tapped again.
    SButton {
        anchors { centerIn: parent; verticalCenterOffset: 96 }
        glyph: "refresh"
        text: "Try again"
        visible: panel.isShowingError
        onClicked: panel.showTable(panel.isAllTime)
    }
}
