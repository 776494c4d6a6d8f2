import QtQuick
import Kivo.Controls
import Kivo.MatchDay

// The ground with its fielders, who walk to each new field. `diagram` is a `FieldDiagram`.
Ground {
    id: field

    required property var diagram
    readonly property var fielders: diagram.fielders
    property bool isEditable: false
    property real dotSize: Math.max(10, Math.round(width / 19))

    Tag {
        x: (field.width - width) / 2
        y: field.height * 0.83 - height / 2
        color: Theme.scrim
        text: "POWERPLAY"
        textColor: Theme.gold
        visible: field.diagram.isPowerPlay
    }

    Repeater {
        model: field.fielders.length

        Fielder {
            required property int index

            objectName: "fielder" + (index + 1)
            width: field.dotSize
            border.color: field.isEditable ? Theme.gold : Theme.text
            border.width: field.isEditable ? 3 : 1
            color: field.diagram.color
            place: field.fielders[index] ?? Qt.point(0, 0)

            Behavior on place {
                enabled: !field.isEditable

                PropertyAnimation { duration: 300; easing.type: Easing.InOutQuad }
            }
        }
    }
}
