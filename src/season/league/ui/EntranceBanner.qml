import QtQuick
import Kivo.Controls

// A competition's logo, which appears by itself for a moment before its screen does.
Column {
    id: banner

    property alias picture: logo.path
    property alias text: name.text

    signal finished

    anchors.centerIn: parent
    spacing: Theme.margin

    FadeInPopOutAnimation on opacity {
        running: banner.visible
        onFinished: banner.finished()
    }

    Picture {
        id: logo

        anchors.horizontalCenter: parent.horizontalCenter
        size: 180
    }

    Heading {
        id: name

        anchors.horizontalCenter: parent.horizontalCenter
        font.pixelSize: Theme.title
    }
}
