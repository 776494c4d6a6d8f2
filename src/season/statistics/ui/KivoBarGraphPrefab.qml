import QtQuick
import Kivo.Controls

// A `BarGraph`, whose bars grow from nothing. An empty one is hidden.
Panel {
    id: panel

    required property var graph
    readonly property int maxHeight: 180

    visible: bars.count > 0

    Heading {
        text: panel.graph.title
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter

        Repeater {
            id: bars

            model: panel.graph.bars

            Item {
                id: bar

                required property var modelData

                width: Math.min(56, (panel.width - 2 * panel.padding) / bars.count)
                height: panel.maxHeight + 32

                Tween {
                    id: growth

                    value: Math.floor(bar.modelData.value / panel.graph.fullScale * panel.maxHeight) + 2
                    first: 0
                    delay: 500
                    time: 1000
                }

                KivoText {
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: column.top; bottomMargin: 2 }
                    font.bold: true
                    font.pixelSize: Theme.small
                    text: bar.modelData.yTitle
                }

                RoundedRectangle {
                    id: column

                    anchors { horizontalCenter: parent.horizontalCenter; bottom: label.top; bottomMargin: 4 }
                    width: bar.width * 0.66
                    height: Math.round(growth.current)
                    color: Theme.accent
                    radius: 3
                }

                Caption {
                    id: label

                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                    font.pixelSize: Theme.small
                    text: bar.modelData.xTitle
                }
            }
        }
    }
}
