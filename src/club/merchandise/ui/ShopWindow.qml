import QtQuick
import Kivo.Controls
import Kivo.Club

// The club's goods under an awning in its colour. `club` is a `ClubLook`.
Card {
    id: shop

    required property var club

    Row {
        Repeater {
            model: 8

            Item {
                id: stripe

                required property int index
                readonly property color color: index % 2 === 0 ? shop.club.color : Theme.text

                width: shop.width / 8
                height: 70

                Rectangle { anchors { fill: parent; topMargin: 20 } color: stripe.color; radius: width / 2 }
                Rectangle { y: 20; width: parent.width; height: 28; color: stripe.color }
            }
        }
    }

    Card {
        width: parent.width
        height: 38
        color: Theme.bar
        radius: 6

        Heading {
            anchors { fill: parent; margins: Theme.gap }
            font.capitalization: Font.AllUppercase
            font.letterSpacing: 1.5
            fontSizeMode: Text.HorizontalFit
            horizontalAlignment: Text.AlignHCenter
            text: shop.club.name
        }
    }

    ClubShirt {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 78 }
        club: shop.club
        size: Math.min(236, shop.height - 120)
    }

    Picture {
        anchors { left: shelf.left; leftMargin: 6; bottom: shelf.top; bottomMargin: -12 }
        path: "merchandise/cap"
        size: 84
        tint: shop.club.color

        Picture { x: 30; y: 22; path: shop.club.logo }
    }

    Picture {
        anchors { right: shelf.right; bottom: shelf.top; bottomMargin: -4 }
        path: "merchandise/scarf"
        size: 96
        tint: shop.club.color
    }

    RoundedRectangle {
        id: shelf

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: 20 }
        height: 10
        color: Theme.portrait
        radius: 5
    }
}
