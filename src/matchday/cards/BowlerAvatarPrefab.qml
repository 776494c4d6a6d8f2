import QtQuick
import Kivo.Controls

// A bowler with his overs, runs and wickets. `bowler` is a `BowlerCard`.
TapCard {
    id: card

    required property var bowler

    component Figure: Column {
        property alias value: number.text
        property alias unit: letter.text

        Heading { id: number; width: 36; horizontalAlignment: Text.AlignHCenter }
        Caption { id: letter; width: 36; font.pixelSize: Theme.small; horizontalAlignment: Text.AlignHCenter }
    }

    implicitHeight: 54
    text: bowler.player.playerName

    CustomAvatarPrefab {
        x: 6
        y: 6
        look: card.bowler.player.avatar
        size: 42
    }

    Column {
        anchors { left: parent.left; leftMargin: 58; right: figures.left; verticalCenter: parent.verticalCenter }
        spacing: 2

        Heading {
            width: parent.width
            font.pixelSize: Theme.body
            text: card.text
        }

        Caption {
            width: parent.width
            font.pixelSize: Theme.caption
            text: card.bowler.player.bowlerType
        }
    }

    Row {
        id: figures

        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }

        Figure { unit: "O"; value: card.bowler.overs }
        Figure { unit: "R"; value: card.bowler.runs }
        Figure { unit: "W"; value: card.bowler.wickets }
    }
}
