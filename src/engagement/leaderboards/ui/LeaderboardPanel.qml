import QtQuick
import Kivo.Controls
import Kivo.Engagement

LeaderboardPanelBase {
    id: panel

    property string userLogo

    LoadablePanel {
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
    }
    Column {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.verticalCenter; bottomMargin: 20 }
        spacing: Theme.margin
        visible: panel.isLoading

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            path: "no_atlas/trophies/gold/gold_6"
            size: 112
        }
        Caption {
            font.pixelSize: Theme.large
            text: "Counting up the points..."
        }
    }
}
