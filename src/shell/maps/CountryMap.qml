import QtQuick
import Kivo.Controls

// A country with a pin in one town. `place` is a `TownOnMap`.
Picture {
    id: map

    required property var place

    path: place.map

    Item {
        x: map.place.pin.x * map.width
        y: map.place.pin.y * map.height
        visible: map.path !== ""

        Picture {
            x: -width / 2
            y: -height
            path: "maps/pin"
            size: 36
        }

        Rectangle {
            x: -width / 2
            y: 4
            width: town.width + 20
            height: 26
            color: Theme.bar
            radius: 13

            Heading {
                id: town

                anchors.centerIn: parent
                text: map.place.town
            }
        }
    }
}
