import QtQuick
import Kivo.Controls
import Kivo.Shell

SplashBase {
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.bar }
            GradientStop { position: 1; color: Qt.darker(Theme.accent, 1.9) }
        }
    }

    Column {
        anchors.centerIn: parent
        spacing: Theme.margin

        FadeIn on opacity { delay: 0; time: 400 }

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            path: Career.appLogo
            size: 168
        }

        Heading {
            anchors.horizontalCenter: parent.horizontalCenter
            font.capitalization: Font.AllUppercase
            font.letterSpacing: 3
            font.pixelSize: Theme.huge
            text: Career.appName
        }
    }
}
