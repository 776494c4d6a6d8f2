import QtQuick
import Kivo.Controls

Row {
    property alias text: label.text

    spacing: 6
    visible: text !== ""

    Icon {
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.secondaryText
        name: "schedule"
        size: 18
    }

    Caption {
        id: label

        anchors.verticalCenter: parent.verticalCenter
    }
}
