import QtQuick
import Kivo.Controls

// A window on the world map that travels to a region. `region` is a `LeagueRegion`.
Rectangle {
    id: view

    required property var region
    readonly property point target: Qt.point(region.place.x * world.width, region.place.y * world.height)

    clip: true
    color: Qt.darker(Theme.accent, 3.4)

    Picture {
        id: world

        property bool isPlaced: false

        x: Math.max(view.width - width, view.width / 2 - view.target.x)
        y: Math.max(view.height - height, Math.min(0, view.height * 0.56 - view.target.y))
        width: 1080
        height: 720
        path: "maps/world"

        Behavior on x { enabled: world.isPlaced; NumberAnimation { duration: 450; easing.type: Easing.OutCubic } }
        Behavior on y { enabled: world.isPlaced; NumberAnimation { duration: 450; easing.type: Easing.OutCubic } }

        Picture {
            x: view.target.x - width / 2
            y: view.target.y - height / 2
            path: view.region.outline
            size: world.width / 6
            tint: Theme.gold
        }

        CountryPopupPrefab {
            x: view.target.x
            y: view.target.y
            bannerShift: Math.min(0, world.width - x - 72)
            text: view.region.label
            onTextChanged: play()
        }
    }

    Component.onCompleted: Qt.callLater(() => world.isPlaced = true) // qmllint disable type
}
