import QtQuick
import Kivo.Controls

// `play()` lets confetti fall over the item.
Loader {
    id: celebration

    function play() {
        active = false
        active = true
    }

    anchors.fill: parent
    active: false
    sourceComponent: ConfettiEffect {
        timer: 1600
        waitBetweenObjectCreation: 20
        onEnded: celebration.active = false
    }
}
