import QtQuick
import QtQuick.Layouts
import Kivo.Controls

// The large card at the head of a screen about one player. `card` is a `PlayerCard`.
TintedCard {
    id: hero

    required property var card
    property string clubName
    property string clubLogo

    width: parent ? parent.width : 0
    height: 112
    tint: card.avatar.jerseyColor

    CustomAvatarPrefab {
        id: face

        x: Theme.margin
        y: Theme.margin
        look: hero.card.avatar
        size: 88
    }
    Heading {
        anchors { left: face.right; right: parent.right; top: face.top; margins: Theme.margin; topMargin: 0 }
        height: 28
        font.pixelSize: Theme.title
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.body
        text: hero.card.playerName
    }
    ColumnLayout {
        anchors { left: face.right; right: rating.left; verticalCenter: rating.verticalCenter }
        anchors { leftMargin: Theme.margin; rightMargin: 4 }
        spacing: 6

        PicturedCaption {
            picture: hero.card.typeIcon
            text: hero.card.playerType
        }
        PicturedCaption {
            picture: hero.clubLogo || hero.card.flag
            text: hero.clubName || hero.card.age
        }
    }
    PlayerRating {
        id: rating

        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: 18 }
        card: hero.card
    }

    component PicturedCaption: RowLayout {
        property alias picture: picture.path
        property alias text: caption.text

        spacing: 6

        Picture {
            id: picture

            size: 20
        }
        KivoText {
            id: caption

            Layout.fillWidth: true
        }
    }
}
