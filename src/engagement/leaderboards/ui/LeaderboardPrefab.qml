import QtQuick
import Kivo.Controls
import Kivo.Engagement

LeaderboardPrefabBase {
    id: card

    Card {
        anchors.fill: parent
        color: Theme.bar
        radius: 10
    }
    SectionLabel {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 6 }
        text: "Weekly rank"
    }
    LoadingBar {
        anchors { centerIn: parent; verticalCenterOffset: 8 }
        width: 72
        visible: !card.isAvailable && !card.hasFailed
    }
    Caption {
        anchors { centerIn: parent; verticalCenterOffset: 8 }
        text: "Rank unavailable"
        visible: card.hasFailed
    }
    Column {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 6 }
        visible: card.isAvailable

        Heading {
            width: parent.width
            color: Theme.gold
            font.pixelSize: Theme.title
            horizontalAlignment: Text.AlignHCenter
            text: "#" + Career.formatNumber(card.rank)
        }
        Caption {
            width: parent.width
            font.pixelSize: Theme.small
            horizontalAlignment: Text.AlignHCenter
            text: "of " + Career.formatNumber(card.count) + (card.count === 1 ? " player" : " players")
        }
    }
}
