import QtQuick
import Kivo.Controls
import Kivo.MatchDay

// A batter and how he was out, for an overlay. `batter` is a `BatterCard`.
Card {
    id: panel

    required property var batter

    width: parent ? parent.width : 0
    height: 84
    color: Theme.page

    CustomAvatarPrefab {
        x: 10
        y: 10
        look: panel.batter.player.avatar
        size: 64
    }

    Column {
        anchors { left: parent.left; leftMargin: 86; right: parent.right; rightMargin: Theme.gap }
        anchors.verticalCenter: parent.verticalCenter

        Heading {
            width: parent.width
            text: panel.batter.player.playerName
        }

        BatterRuns {
            batter: panel.batter
        }

        Caption {
            width: parent.width
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.small
            text: panel.batter.wicketReason
        }
    }
}
