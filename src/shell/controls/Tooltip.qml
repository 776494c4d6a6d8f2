import QtQuick
import Kivo.Controls
import Kivo.Platform

// Fills a control, and after a moment names it in a bubble above all else.
Item {
    id: tooltip

    property alias text: label.text

    Timer {
        interval: 600
        running: true
        onTriggered: {
            const top = tooltip.mapToItem(Stage.canvas, tooltip.width / 2, 0)
            bubble.x = Math.max(4, Math.min(top.x - bubble.width / 2, Stage.canvas.width - bubble.width - 4))
            bubble.y = top.y > bubble.height + 8 ? top.y - bubble.height - 2 : top.y + tooltip.height + 2
            bubble.visible = true
        }
    }

    Rectangle {
        id: bubble

        parent: Stage.canvas
        z: 10
        width: label.width + 16
        height: 24
        color: Theme.text
        radius: 6
        visible: false

        KivoText {
            id: label

            anchors.centerIn: parent
            color: Theme.bar
        }
    }
}
