import QtQuick
import Kivo.Controls

// A competition's logo, which appears by itself for a moment before its screen does.
Column {
    id: banner

    property alias picture: logo.path
    property alias text: name.text

    signal finished

    anchors { centerIn: parent; verticalCenterOffset: 24 }
    spacing: 80

    FadeInPopOutAnimation on opacity {
        running: banner.visible
        onFinished: banner.finished()
    }

    Picture {
        id: logo

        anchors.horizontalCenter: parent.horizontalCenter
        size: 180

        PrizeRays {
            anchors.centerIn: parent
            z: -1
            size: 320
            tint: Theme.highlight
        }
    }

    Heading {
        id: name

        anchors.horizontalCenter: parent.horizontalCenter
        font.pixelSize: Theme.title
    }
}
