import QtQuick
import Kivo.Controls
import Kivo.MatchDay

// A batter at the crease; what is put in it goes below his form. `batter` is a `BatterCard`.
Card {
    id: card

    default property alias content: below.data
    required property var batter

    signal clicked

    implicitHeight: below.y + below.height + 2
    border.color: batter.isOnStrike ? Theme.accent : Theme.border

    TapArea {
        width: parent.width
        height: below.y
        enabled: card.batter.isOnStrike
        opacity: down ? 0.6 : 1
        text: card.batter.player.playerName
        onClicked: card.clicked()

        CustomAvatarPrefab {
            x: 8
            y: 8
            look: card.batter.player.avatar
            size: 46
        }

        Heading {
            x: 61
            y: 8
            width: parent.width - x - 4
            height: 18
            font.pixelSize: Theme.body
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.small
            text: card.batter.player.playerName
        }

        BatterRuns {
            x: 61
            y: 27
            batter: card.batter
        }

        PlayerFormSlider {
            x: 8
            y: 61
            width: parent.width - 16
            form: card.batter.form
        }
    }

    Column {
        id: below

        x: 3
        y: 71
        width: parent.width - 6
    }
}
