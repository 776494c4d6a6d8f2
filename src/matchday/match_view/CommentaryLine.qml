import QtQuick
import Kivo.Controls

// What the commentator said of the last ball.
Rectangle {
    property alias text: words.text
    property color flashColor

    function flash(color: color, times: int) {
        flashColor = color
        flashing.stop()
        flashing.isLit = false
        if (times > 0)
            flashing.begin(times)
    }

    // Back to its own colour; a flash still running goes on at its next step.
    function restore() {
        flashing.isLit = false
    }

    color: flashing.isLit ? flashColor : Theme.headlines
    radius: 8

    Flash {
        id: flashing
    }

    Heading {
        id: words

        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        font.pixelSize: Theme.body
        fontSizeMode: Text.HorizontalFit
        horizontalAlignment: Text.AlignHCenter
        minimumPixelSize: Theme.small
    }
}
