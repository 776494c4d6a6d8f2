import QtQuick
import Kivo.Controls

// A run of colours with a thumb that follows the finger. Put the `GradientStop`s in it, from the left.
MouseArea {
    id: pad

    default property alias stops: colors.stops
    property string label
    // A flat pad is a bar; the other kind also darkens towards its lower edge.
    property bool isFlat: true
    // The thumb's place, each from 0 to 1.
    property real across: 0
    property real down: 0.5
    property alias thumbColor: thumb.color

    signal moved

    function follow(point) {
        across = Math.max(0, Math.min(1, (point.x - face.x) / face.width))
        if (!isFlat)
            down = Math.max(0, Math.min(1, (point.y - face.y) / face.height))
        moved()
    }

    Accessible.name: label
    Accessible.role: Accessible.Slider
    width: parent ? parent.width : 0
    implicitHeight: Theme.touch
    preventStealing: true
    onPositionChanged: mouse => follow(mouse)
    onPressed: mouse => follow(mouse)

    children: [
        RoundedRectangle {
            id: face

            anchors { fill: parent; margins: thumb.radius }
            radius: 8
            gradient: Gradient {
                id: colors

                orientation: Gradient.Horizontal
            }

            RoundedRectangle {
                anchors.fill: parent
                radius: parent.radius
                visible: !pad.isFlat
                gradient: Gradient {
                    GradientStop { position: 0; color: "transparent" }
                    GradientStop { position: 1; color: "black" }
                }
            }

            RoundedRectangle {
                id: thumb

                x: pad.across * face.width - radius
                y: pad.down * face.height - radius
                width: 2 * radius
                height: width
                border { color: Theme.text; width: 3 }
                radius: 13
            }
        }
    ]
}
