import QtQuick
import Kivo.Controls
import Kivo.Shell

SplashBase {
    Rectangle {
        anchors.fill: parent
        color: Theme.page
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
