import QtQuick
import Kivo.Controls

// The last six deliveries, the newest on the left.
Row {
    id: strip

    property var marks: []
    property real newestScale: 1

    function popNewest() {
        pop.restart()
    }

    spacing: 6

    NumberAnimation {
        id: pop

        target: strip
        property: "newestScale"
        from: 0
        to: 1
        duration: 500
        easing.type: Easing.OutQuad
    }

    Repeater {
        model: 6

        Item {
            id: slot

            required property int index
            readonly property string mark: strip.marks[index] ?? "-"
            readonly property bool isWicket: mark === "W"

            width: 32
            height: 32

            Picture {
                anchors.fill: parent
                path: slot.isWicket ? "in_match/wicket" : "sprites/circle"
                scale: slot.index === 0 ? strip.newestScale : 1
                tint: slot.isWicket ? "white" : Theme.headlines
            }

            Heading {
                anchors.centerIn: parent
                color: slot.mark === "4" || slot.mark === "6" ? Theme.green : Theme.text
                font.pixelSize: slot.mark.length > 2 ? Theme.small : Theme.body
                text: slot.isWicket ? "" : slot.mark
            }
        }
    }
}
