import QtQuick
import Kivo.Controls

FullScreenOverlayBase {
    id: overlay

    // Stays above the prompts that open while its job runs.
    z: 1

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    Cover {}

    Column {
        anchors.centerIn: parent
        spacing: 24

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            path: Career.appLogo
            size: 112
        }

        Heading {
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: Theme.title
            text: overlay.title
        }

        LoadingBar {
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
}
