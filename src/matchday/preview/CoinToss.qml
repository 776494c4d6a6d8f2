import QtQuick
import Kivo.Controls

// A coin that is thrown up when it appears, turns over and over, and lands on the side given.
Item {
    id: toss

    property bool landsHeads
    property alias flightTime: flight.duration
    property real progress
    readonly property real facing: Math.cos(Math.PI * progress * (landsHeads ? 8 : 9))

    NumberAnimation on progress { id: flight; from: 0; to: 1; running: toss.visible }

    Picture {
        id: coin

        x: (toss.width - width) / 2
        y: (toss.height - height) * Math.pow(2 * toss.progress - 1, 2)
        path: toss.facing >= 0 ? "toss/heads" : "toss/tails"
        size: 96
        transform: Scale { origin.y: coin.height / 2; yScale: Math.abs(toss.facing) }
    }
}
