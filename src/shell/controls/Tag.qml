import QtQuick
import Kivo.Controls

// A word or two on a coloured pill.
RoundedRectangle {
    property alias text: label.text
    property alias textColor: label.color

    implicitWidth: label.width + 16
    implicitHeight: 20
    color: Theme.portrait
    radius: height / 2

    Heading {
        id: label

        anchors.centerIn: parent
        font.pixelSize: Theme.small
    }
}
