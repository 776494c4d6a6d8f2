import QtQuick
import QtQuick.Layouts
import Kivo.Controls

// A row of a list: a player's card, above the line of terms and buttons that is put in it. `card` is a `PlayerCard`.
Card {
    id: offer

    default property alias content: terms.data
    required property var card

    signal profileClicked

    width: ListView.view ? ListView.view.width : 0
    height: terms.y + terms.height + 6

    TapArea {
        id: profile

        objectName: "profile"
        width: parent.width
        height: terms.y
        text: offer.card.playerName
        onClicked: offer.profileClicked()
    }
    PlayerAvatarPrefab {
        id: player

        x: 10
        y: 10
        width: parent.width - 20
        card: offer.card
        opacity: profile.down ? 0.6 : 1
    }
    RowLayout {
        id: terms

        x: 10
        y: player.y + player.height + 4
        width: parent.width - 17
        spacing: Theme.gap
    }
}
