import QtQuick
import Kivo.Controls

// A player as a row of a list: his place, his card, and below it what is put in the row. `card` is a `PlayerCard`.
TapCard {
    id: item

    default property alias actions: flow.data
    property alias card: avatar.card
    property alias isCaptain: avatar.showsCaptainMark
    property alias areBannersClickable: avatar.areBannersClickable
    property alias showsActions: flow.visible
    // From 0; without one the card starts at the edge.
    property int place: -1

    objectName: "player"
    implicitHeight: avatar.height + (flow.visible && flow.height > 0 ? flow.height + 18 : 20)
    text: avatar.card.playerName

    Caption {
        y: avatar.y
        width: avatar.x
        height: avatar.avatarSize
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        text: item.place + 1
        visible: item.place >= 0
    }

    PlayerAvatarPrefab {
        id: avatar

        x: item.place >= 0 ? 28 : 10
        y: 10
        width: item.width - x - 10
    }

    Flow {
        id: flow

        anchors { left: avatar.left; right: avatar.right; top: avatar.bottom }
        anchors { leftMargin: -4; rightMargin: -4; topMargin: 4 }
    }
}
