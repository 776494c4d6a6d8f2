import QtQuick
import Kivo.Controls

// A colour, a close-up of a part, or the sign for "none". `choice` is an `AvatarChoice`.
Rectangle {
    id: frame

    required property var choice
    property alias noneTint: none.tint

    clip: true
    color: choice.swatch
    radius: 7

    Picture {
        readonly property real zoom: frame.width / frame.choice.closeUp.width

        x: -zoom * frame.choice.closeUp.x
        y: -zoom * frame.choice.closeUp.y
        path: frame.choice.picture
        size: zoom * 100
    }
    Picture {
        id: none

        anchors.centerIn: parent
        path: frame.choice.isNone ? "icons/ban" : ""
        size: 0.7 * frame.height
        tint: Theme.red
    }
}
