import QtQuick
import Kivo.Controls
import Kivo.Platform

// Rises over the screen when a player is healed, and then removes itself.
AnimatedShowerPrefab {
    anchors.centerIn: parent
    height: 320
    pictures: ["effects/medical_cross", "effects/heart"]
    timer: 1200
    xSpread: 110
    onEnded: Stage.discard(this)
}
