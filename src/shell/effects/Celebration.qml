import QtQuick
import Kivo.Controls

// `play()` lets confetti fall over the item, to applause.
Loader {
    id: celebration

    function play() {
        active = false
        active = true
        Sounds.play(Sounds.APPLAUSE_SHORT)
    }

    anchors.fill: parent
    active: false
    sourceComponent: ConfettiEffect {
        timer: 1600
        waitBetweenObjectCreation: 20
        onEnded: celebration.active = false
    }
}
