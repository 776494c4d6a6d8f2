import QtQuick
import Kivo.Controls
import Kivo.Platform

// A half dial: 0 % points left, 50 % up and 100 % right.
Item {
    id: meter

    property int percent: 0

    implicitWidth: 132
    implicitHeight: width / 2 + 34

    Tween {
        id: swing

        value: meter.percent
        first: 0
    }

    Repeater {
        model: 5

        Arc {
            required property int index

            width: meter.width
            height: width
            color: Theme.getSliderColor(index / 5 + 0.1)
            hasRoundEnds: false
            startAngle: -89 + 36 * index
            sweep: 34
            thickness: width / 10
        }
    }

    Rectangle {
        x: (meter.width - width) / 2
        y: meter.width / 2 - height
        width: 4
        height: meter.width * 0.36
        antialiasing: true
        color: Theme.text
        radius: 2
        rotation: 1.8 * swing.current - 90
        transformOrigin: Item.Bottom
    }

    Rectangle {
        x: (meter.width - width) / 2
        y: (meter.width - height) / 2
        width: 12
        height: 12
        color: Theme.text
        radius: 6
    }

    Heading {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        font.pixelSize: Theme.title
        text: Math.round(swing.current) + "%"
    }
}
