import QtQuick
import QtQuick.Layouts
import Kivo.Controls

// The player card: face, name, flag, type, age, chips and rating. `card` is a `PlayerCard`. Give it a width.
Item {
    id: player

    required property var card
    property bool showsCaptainMark: false
    property bool showsBanners: true
    property bool areBannersClickable: true
    property bool showsRating: true
    property alias animateJerseyColor: avatar.animateJerseyColor
    property alias avatarSize: avatar.size

    implicitHeight: Math.max(avatar.height, details.height)

    CustomAvatarPrefab {
        id: avatar

        look: player.card.avatar
    }

    Column {
        id: details

        anchors { left: avatar.right; leftMargin: 10; right: parent.right }
        spacing: 2
        topPadding: banners.visible ? 0 : Math.max(0, (avatar.height - 38) / 2)

        RowLayout {
            width: parent.width - rating.width - 6
            spacing: 6

            Heading {
                Layout.fillWidth: true
                Layout.maximumWidth: Math.ceil(implicitWidth)
                text: player.card.playerName
            }

            Picture {
                implicitWidth: 18
                implicitHeight: 12
                path: player.card.flag
            }

            RoundedRectangle {
                implicitWidth: 17
                implicitHeight: 17
                color: Theme.gold
                radius: 9
                visible: player.showsCaptainMark

                KivoText {
                    anchors.centerIn: parent
                    color: Theme.bar
                    font.bold: true
                    font.pixelSize: Theme.small
                    text: "C"
                }
            }

            Item {
                Layout.fillWidth: true
            }
        }

        Caption {
            width: parent.width - rating.width - 6
            bottomPadding: 2
            font.pixelSize: Theme.caption
            text: player.card.playerType + " · " + player.card.age
        }

        BannersPrefab {
            id: banners

            width: parent.width - rating.width
            configs: player.showsBanners ? player.card.banners : []
            isClickable: player.areBannersClickable
        }
    }

    PlayerRating {
        id: rating

        anchors { right: parent.right; verticalCenter: avatar.verticalCenter }
        card: player.card
        isWanted: player.showsRating
    }
}
