import QtQuick
import Kivo.Controls

// A stream of small pictures that cross the item. Times are in milliseconds.
Item {
    id: shower

    property var pictures: []
    property var tints: ["white"]
    property real pieceSize: 28
    property bool animateUp: true
    property real xSpread: 50
    property real xOffsetSpread: 20
    property int delay: 0
    property int waitBetweenObjectCreation: 40
    property int speed: 1000
    // How long it runs before it fades out and sends `ended`; without end if negative.
    property int timer: -1

    signal ended

    function anyOf(list) {
        return list[Math.floor(Math.random() * list.length)]
    }

    Timer {
        id: lateStart

        interval: shower.delay
        running: shower.delay > 0
    }

    Timer {
        interval: shower.waitBetweenObjectCreation
        repeat: true
        running: shower.visible && shower.opacity > 0 && !lateStart.running
        onTriggered: pieces.createObject(shower, { path: shower.anyOf(shower.pictures), tint: shower.anyOf(shower.tints) })
    }

    SequentialAnimation on opacity {
        running: shower.timer >= 0

        PauseAnimation { duration: Math.max(0, shower.timer) }
        NumberAnimation { to: 0; duration: 1000 }
        ScriptAction { script: shower.ended() }
    }

    Component {
        id: pieces

        Picture {
            id: piece

            readonly property real shift: (2 * Math.random() - 1) * shower.xSpread
            property real travelled: 0
            property real drift: 0

            x: (shower.width - width) / 2 + shift + (shift > 0 ? drift : -drift)
            y: shower.height * (shower.animateUp ? 1 - travelled : travelled) - height / 2
            opacity: 0
            scale: 0.5 + 0.6 * Math.random()
            size: shower.pieceSize

            SequentialAnimation {
                running: true
                onFinished: piece.destroy()

                ParallelAnimation {
                    NumberAnimation { target: piece; property: "opacity"; to: 1; duration: 200 }
                    NumberAnimation {
                        target: piece; property: "travelled"; to: 1
                        duration: shower.speed; easing.type: Easing.OutQuad
                    }
                    NumberAnimation {
                        target: piece; property: "drift"; to: shower.xOffsetSpread
                        duration: shower.speed; easing.type: Easing.InSine
                    }
                }
                NumberAnimation { target: piece; property: "opacity"; to: 0; duration: 200 }
            }
        }
    }
}
