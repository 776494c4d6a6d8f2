import QtQuick
import Kivo.Controls

// Confetti that falls over the whole item.
AnimatedShowerPrefab {
    animateUp: false
    pictures: ["effects/confetti"]
    pieceSize: 16
    speed: 2600
    timer: 4000
    tints: [Theme.lightRed, Theme.yellow, Theme.blue, Theme.orange, Theme.flashGreen]
    xSpread: width / 2
}
