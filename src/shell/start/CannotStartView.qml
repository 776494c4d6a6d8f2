import QtQuick
import Kivo.Controls

// All that is shown when there is no data folder to play with. A tap closes the window, and so does waiting.
MouseArea {
    id: view

    property string reason

    anchors.fill: parent
    onClicked: Window.window.close()

    Timer {
        interval: 15000
        running: true
        onTriggered: view.Window.window.close()
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: 16

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            path: Career.appLogo
            size: 112
        }

        Heading {
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: Theme.title
            text: Career.appName + " cannot start"
        }

        Paragraph {
            width: parent.width
            text: view.reason
        }

        KivoText {
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.highlight
            font.pixelSize: Theme.large
            text: "Tap to close"
        }
    }
}
