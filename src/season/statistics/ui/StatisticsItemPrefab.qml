import QtQuick
import Kivo.Controls

// One line of a leaderboard. The user's own players are tinted with the club's colour.
TapCard {
    id: line

    required property int index
    required property var row

    objectName: "leader"
    width: ListView.view.width
    height: 52
    color: row.isUserPlayer ? Qt.tint(Theme.card, Qt.alpha(row.avatar.jerseyColor, 0.2)) : Theme.card
    text: row.playerName

    Caption {
        width: 36
        height: parent.height
        color: line.index === 0 ? Theme.gold : Theme.secondaryText
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        text: line.index + 1
    }

    CustomAvatarPrefab {
        x: 36
        anchors.verticalCenter: parent.verticalCenter
        look: line.row.avatar
        size: 40
    }

    Column {
        anchors { left: parent.left; leftMargin: 86; right: value.left; verticalCenter: parent.verticalCenter }

        Heading {
            width: parent.width
            text: line.row.playerName
        }

        Caption {
            width: parent.width
            font.pixelSize: Theme.small
            text: line.row.clubName
        }
    }

    Heading {
        id: value

        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
        font.pixelSize: Theme.title
        leftPadding: Theme.gap
        text: line.row.value
    }
}
