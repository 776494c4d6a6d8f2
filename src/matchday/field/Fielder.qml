import QtQuick
import Kivo.Controls
import Kivo.MatchDay

// A player on the `Ground` that it is put in, at a point whose y runs up the screen.
Rectangle {
    readonly property Ground ground: parent as Ground
    property point place

    x: ground ? (ground.width - width) / 2 + place.x * ground.unit : 0
    y: ground ? (ground.height - height) / 2 - place.y * ground.unit : 0
    width: 11
    height: width
    border.color: Theme.text
    radius: width / 2
}
