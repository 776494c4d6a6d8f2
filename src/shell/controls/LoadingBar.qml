import QtQuick
import Kivo.Controls

// Fills from the left and empties to the right, for as long as it is visible.
RoundedRectangle {
    id: bar

    property real phase

    objectName: "loadingBar"
    Accessible.name: "Loading"
    Accessible.role: Accessible.ProgressBar
    implicitWidth: 140
    implicitHeight: 6
    color: Theme.border
    radius: height / 2

    NumberAnimation on phase {
        from: 0
        to: 2
        duration: 1000
        loops: Animation.Infinite
        running: bar.visible
    }

    RoundedRectangle {
        x: bar.width * Math.max(0, bar.phase - 1)
        width: bar.width * (1 - Math.abs(bar.phase - 1))
        height: bar.height
        color: Theme.accent
        radius: bar.radius
    }
}
