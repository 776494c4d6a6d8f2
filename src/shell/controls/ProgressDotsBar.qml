import QtQuick
import Kivo.Controls

// Dots on a line that light one by one, up to the first at or beyond the progress.
Item {
    id: bar

    // From 0 to 1.
    property real progress: 0
    property int dots: 5
    property alias startText: start.text
    property alias endText: end.text

    readonly property int lastLit: Math.max(0, Math.min(dots - 1, Math.ceil(progress * (dots - 1) - 1e-6)))
    property real reached: 0

    implicitWidth: 200
    implicitHeight: 34

    onLastLitChanged: Qt.callLater(growth.restart) // qmllint disable type

    NumberAnimation {
        id: growth

        target: bar
        property: "reached"
        from: 0
        to: bar.lastLit
        duration: 500 * bar.lastLit
    }

    Rectangle {
        x: 7
        y: 5
        width: bar.width - 14
        height: 4
        color: Theme.levelOff

        Rectangle {
            width: parent.width * bar.reached / (bar.dots - 1)
            height: parent.height
            color: Theme.levelOn
        }
    }

    Repeater {
        model: bar.dots

        Rectangle {
            required property int index

            x: index * (bar.width - width) / (bar.dots - 1)
            width: 14
            height: 14
            color: index <= bar.reached ? Theme.levelOn : Theme.levelOff
            radius: 7

            Behavior on color { ColorAnimation { duration: 100 } }
        }
    }

    Caption {
        id: start

        anchors { left: parent.left; bottom: parent.bottom }
    }

    Caption {
        id: end

        anchors { right: parent.right; bottom: parent.bottom }
    }
}
