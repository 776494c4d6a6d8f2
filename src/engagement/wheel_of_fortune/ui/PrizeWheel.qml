import QtQuick
import Kivo.Controls

// The wheel in its ring of lights, under its pointer. Give it a width.
Item {
    id: wheel

    // Degrees clockwise; the wheel eases to each new value.
    property real restingAngle: 0
    property bool isSpinning: false
    property int beat: 0

    height: width

    Timer {
        interval: 110
        repeat: true
        running: wheel.isSpinning
        onTriggered: ++wheel.beat
    }
    RoundedRectangle {
        anchors.fill: parent
        border.color: Theme.gold
        border.width: 2
        color: Theme.wheelRim
        radius: width / 2
    }
    Repeater {
        model: 24

        RoundedRectangle {
            required property int index
            readonly property real angle: (index + 0.5) * Math.PI / 12

            x: wheel.width / 2 + (wheel.width / 2 - 9) * Math.sin(angle) - 4
            y: wheel.width / 2 - (wheel.width / 2 - 9) * Math.cos(angle) - 4
            width: 8
            height: 8
            color: index % 3 === wheel.beat % 3 ? Theme.text : Theme.gold
            opacity: wheel.isSpinning && index % 3 !== wheel.beat % 3 ? 0.35 : 1
            radius: 4
        }
    }
    Picture {
        objectName: "wheel"
        anchors { fill: parent; margins: 16 }
        path: "wheel/wheel"
        rotation: wheel.restingAngle

        Behavior on rotation { NumberAnimation { duration: 3800; easing.type: Easing.OutCirc } }
    }
    Picture {
        x: (wheel.width - width) / 2
        y: -16
        path: "wheel/pointer"
        size: 52
        transform: Rotation {
            id: pointer

            origin { x: 26; y: 0.3 * 52 }
        }
    }
    SequentialAnimation {
        alwaysRunToEnd: true
        running: wheel.isSpinning

        NumberAnimation { target: pointer; property: "angle"; to: -30; duration: 300 }
        NumberAnimation { target: pointer; property: "angle"; to: 0; duration: 300 }
        NumberAnimation { target: pointer; property: "angle"; to: -30; duration: 330 }
        NumberAnimation { target: pointer; property: "angle"; to: 0; duration: 360 }
        NumberAnimation { target: pointer; property: "angle"; to: -30; duration: 390 }
        NumberAnimation { target: pointer; property: "angle"; to: 0; duration: 420 }
        NumberAnimation { target: pointer; property: "angle"; to: -30; duration: 500 }
        NumberAnimation { target: pointer; property: "angle"; to: 0; duration: 580 }
    }
}
