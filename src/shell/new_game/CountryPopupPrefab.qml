import QtQuick
import Kivo.Controls

// A line that rises from its own position to a banner. `play()` draws both afresh.
Item {
    id: popup

    property alias text: label.text
    // Moves the banner sideways, to keep it on the screen.
    property real bannerShift: 0
    property real lineFill: 0
    property real bannerFill: 0

    function play() {
        drawing.stop()
        lineFill = 0
        bannerFill = 0
        label.opacity = 0
        drawing.start()
    }

    Component.onCompleted: play()

    ParallelAnimation {
        id: drawing

        NumberAnimation { target: popup; property: "lineFill"; to: 1; duration: 500 }

        SequentialAnimation {
            PauseAnimation { duration: 300 }
            NumberAnimation { target: popup; property: "bannerFill"; to: 1; duration: 500 }
        }

        SequentialAnimation {
            PauseAnimation { duration: 500 }
            NumberAnimation { target: label; property: "opacity"; to: 1; duration: 500 }
        }
    }

    Rectangle {
        x: -1
        y: -height
        width: 2
        height: 52 * popup.lineFill
        color: Theme.text
    }

    RoundedRectangle {
        anchors.centerIn: parent
        width: 7
        height: 7
        color: Theme.text
        radius: 4
    }

    Rectangle {
        x: popup.bannerShift - width / 2
        y: -52 - height
        width: (label.width + 28) * popup.bannerFill
        height: 30
        clip: true
        color: Theme.text
        radius: 8

        Heading {
            id: label

            anchors.centerIn: parent
            color: Theme.bar
        }
    }
}
