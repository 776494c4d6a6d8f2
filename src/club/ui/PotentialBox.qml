import QtQuick
import Kivo.Controls

// A potential in percent, on the colour that the caller gives it.
Rectangle {
    property alias potential: figure.number

    implicitWidth: 64
    implicitHeight: 56
    radius: 10

    Behavior on color { ColorAnimation { duration: 700 } }

    Column {
        anchors.centerIn: parent

        FormattedIntTextPrefab {
            id: figure

            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: Theme.title
            startAt: 0
            countDelay: 500
        }
        KivoText {
            font.pixelSize: Theme.small
            text: "Potential"
        }
    }
}
