import QtQuick
import QtQuick.Layouts
import Kivo.Controls

// Stands in for the loading bar of the `KivoLoadablePanel` that it is put in, when the wait is a long one:
// a ball bounces down a pitch and reaches the stumps as the wait ends.
Card {
    id: wait

    readonly property KivoLoadablePanel panel: parent as KivoLoadablePanel
    property alias picture: prize.path
    // What is going on. Each is shown for an equal share of the wait.
    required property var steps
    property alias tip: advice.text
    readonly property int waitTime: panel.isLoading ? 1000 * panel.waitSeconds : 0
    property real progress: 0

    anchors.fill: parent
    visible: panel.isLoading

    onWaitTimeChanged: {
        delivery.duration = waitTime
        delivery.restart()
    }

    NumberAnimation { id: delivery; target: wait; property: "progress"; from: 0; to: 1 }

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 4 * Theme.margin
        height: Math.min(implicitHeight, parent.height - 2 * Theme.margin)
        spacing: Theme.gap

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: 170

            Picture {
                anchors.centerIn: parent
                opacity: 0.16
                path: "effects/burst"
                rotation: 120 * wait.progress
                size: parent.height
                tint: Theme.gold
            }
            Picture {
                id: prize

                anchors.centerIn: parent
                size: 0.66 * parent.height
            }
        }
        Heading {
            Layout.fillWidth: true
            font.pixelSize: Theme.subtitle
            horizontalAlignment: Text.AlignHCenter
            text: wait.steps[Math.min(wait.steps.length - 1, Math.floor(wait.progress * wait.steps.length))]
        }
        Item {
            Accessible.name: "Loading"
            Accessible.role: Accessible.ProgressBar
            Layout.fillWidth: true
            implicitHeight: 44

            RoundedRectangle {
                id: pitch

                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 8
                color: Theme.border
                radius: 4

                RoundedRectangle {
                    width: ball.x + ball.width
                    height: pitch.height
                    color: Theme.levelOn
                    radius: pitch.radius
                }
            }
            Row {
                id: stumps

                anchors { right: parent.right; rightMargin: 4; bottom: pitch.top }
                spacing: 3

                Repeater {
                    model: 3

                    Rectangle { width: 4; height: 32; color: Theme.bronze; radius: 1 }
                }
            }
            Picture {
                id: ball

                x: wait.progress * (stumps.x - width)
                y: pitch.y - height - 18 * Math.abs(Math.sin(11 * Math.PI * wait.progress))
                path: "icons/bowl"
                rotation: 1800 * wait.progress
                size: 18
            }
        }
        Paragraph {
            id: advice

            Layout.fillWidth: true
            Layout.topMargin: Theme.gap
            font.pixelSize: Theme.body
        }
    }
}
