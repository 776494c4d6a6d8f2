import QtQuick
import Kivo.Controls

// Eight blocks that light up, or go out, one after the other.
Row {
    id: bar

    readonly property int maxLevel: 8
    property int level: 0
    property int shownLevel: 0

    signal moved(int from, int to)

    function show() {
        moved(shownLevel, level)
        shownLevel = level
    }

    Accessible.name: level + " of " + maxLevel
    Accessible.role: Accessible.ProgressBar
    width: 96
    height: 20
    spacing: 2

    onLevelChanged: Qt.callLater(show) // qmllint disable type

    Repeater {
        model: bar.maxLevel

        Rectangle {
            id: block

            required property int index

            width: (bar.width + bar.spacing) / bar.maxLevel - bar.spacing
            height: bar.height
            color: Theme.levelOff
            radius: 2

            Connections {
                target: bar

                function onMoved(from: int, to: int) {
                    if (block.index < Math.min(from, to) || block.index >= Math.max(from, to))
                        return
                    change.stop()
                    wait.duration = 50 + (to > from ? 51 * (block.index - from) : 50 * (from - 1 - block.index))
                    fade.to = to > from ? Theme.levelOn : Theme.levelOff
                    change.start()
                }
            }

            SequentialAnimation {
                id: change

                PauseAnimation { id: wait }
                ColorAnimation { id: fade; target: block; property: "color"; duration: 200 }
            }
        }
    }
}
