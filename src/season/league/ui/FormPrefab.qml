import QtQuick
import Kivo.Controls

// A club's last five results, as `recentForm` gives them.
Row {
    id: form

    property alias results: boxes.model
    property real size: 20

    spacing: 2

    Repeater {
        id: boxes

        RoundedRectangle {
            id: box

            required property string modelData

            width: form.size
            height: form.size
            color: modelData === "W" ? Theme.listGreen : modelData === "L" ? Theme.darkRed : Theme.lightGray
            radius: 4

            Heading {
                anchors.centerIn: parent
                font.pixelSize: Theme.small
                text: box.modelData
            }
        }
    }
}
