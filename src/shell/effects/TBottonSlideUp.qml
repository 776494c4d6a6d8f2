import QtQuick
import Kivo.Controls

// As an item's `transform`, keeps it `distance` below its place until `isUp`, and then slides it up with a swoosh.
Translate {
    property real distance: 0
    property bool isUp: true

    y: isUp ? 0 : distance

    onIsUpChanged: if (isUp) Sounds.play(Sounds.SWOOSH)

    Behavior on y { NumberAnimation { duration: 500; easing.type: Easing.OutQuad } }
}
