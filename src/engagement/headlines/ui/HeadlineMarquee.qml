import QtQuick
import Kivo.Controls

// A strip across which its text travels from right to left, again and again.
Rectangle {
    id: strip

    property alias text: label.text
    property real travelled: 0
    readonly property real distance: width + label.width
    readonly property int unitsPerSecond: 60

    clip: true
    color: Theme.headlines

    onDistanceChanged: Qt.callLater(journey.restart) // qmllint disable type

    SequentialAnimation {
        id: journey

        loops: Animation.Infinite

        NumberAnimation {
            target: strip; property: "travelled"; from: 0; to: 1
            duration: 1000 * Math.max(1, strip.distance) / strip.unitsPerSecond
        }
        PauseAnimation { duration: 100 }
    }

    KivoText {
        id: label

        x: strip.width - strip.travelled * strip.distance
        height: strip.height
    }
}
