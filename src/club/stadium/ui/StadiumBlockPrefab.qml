import QtQuick
import Kivo.Controls

// One stand with its fans. It fills the ground, and draws itself at its bearing. `row` is a `StadiumBlock`.
Item {
    id: block

    required property var row
    // In degrees, clockwise from the top.
    property real bearing
    property real unit
    property int cost
    property int seats
    readonly property int seated: Math.round(crowd.current)
    readonly property color emptySeat: row.emptySeat

    signal expandClicked

    // Where an item's corner goes for its middle to lie that far from the middle of the ground.
    function place(item: Item, distance: real, degrees: real): point {
        const angle = (bearing + degrees) * Math.PI / 180
        return Qt.point((width - item.width) / 2 + distance * unit * Math.sin(angle),
                        (height - item.height) / 2 - distance * unit * Math.cos(angle))
    }

    Tween {
        id: crowd

        value: block.row.persons
        first: 0
        firstDelay: 200 + 3 * block.bearing
    }

    Picture {
        id: stand

        readonly property point corner: block.place(stand, 131, 0)

        x: corner.x
        y: corner.y
        path: "stadium/stand"
        rotation: block.bearing
        size: 100 * block.unit
        tint: block.row.background
    }

    // Three tiers of five, five and six, filled from the front.
    Repeater {
        model: 16

        Picture {
            id: person

            required property int index
            readonly property int tier: Math.min(2, Math.floor(index / 5))
            readonly property int seatsInTier: tier === 2 ? 6 : 5
            readonly property point corner: block.place(person, 113 + 16.5 * tier, 31 * ((index - 5 * tier + 0.5) / seatsInTier - 0.5))

            x: corner.x
            y: corner.y
            path: "stadium/fan"
            size: Math.round(15 * block.unit)
            tint: index < block.seated ? "black" : block.emptySeat
        }
    }

    Icon {
        anchors.centerIn: stand
        color: Theme.secondaryText
        name: "lock"
        size: 20
        visible: block.row.isLocked
    }

    Loader {
        anchors.centerIn: stand
        active: block.row.isNext
        sourceComponent: TapArea {
            id: expand

            width: price.width + 14
            text: "Build this stand"
            onClicked: block.expandClicked()

            RoundedRectangle {
                anchors { fill: parent; topMargin: 3; bottomMargin: 3 }
                border { color: Theme.text; width: 1.5 }
                color: expand.shade(Theme.accent)
                radius: 10
            }

            Column {
                anchors.centerIn: parent

                Heading { anchors.horizontalCenter: parent.horizontalCenter; font.pixelSize: Theme.body; text: "+" + Career.formatNumber(block.seats) }
                MoneyTextPrefab { id: price; font.pixelSize: Theme.small; isWhiteColor: true; number: block.cost }
            }
        }
    }
}
