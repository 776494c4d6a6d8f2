import QtQuick
import Kivo.Controls

// A bar filled from 0 to 1. It grows from `startFill` when it appears, and with `restarts` at every change too.
RoundedRectangle {
    id: bar

    property real fill: 0
    property real startFill: 0
    property color fillColor: Theme.accent
    property alias restarts: tween.restarts

    implicitWidth: 100
    implicitHeight: 8
    color: Theme.faded
    radius: height / 2

    Tween {
        id: tween

        value: bar.fill
        first: bar.startFill
        time: 500
        delay: 50
    }

    RoundedRectangle {
        width: bar.width * Math.max(0, Math.min(1, tween.current))
        height: bar.height
        color: bar.fillColor
        radius: bar.radius
    }
}
