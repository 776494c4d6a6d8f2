import QtQuick
import Kivo.Controls
import Kivo.Platform

// Draws the desktop's stand-ins above the whole game: the placeholder advert and the short message.
Item {
    anchors.fill: parent

    Loader {
        anchors.fill: parent
        active: SystemLayer.isAdvertShowing
        sourceComponent: Rectangle {
            color: Theme.bar

            Cover {}

            Column {
                anchors.centerIn: parent
                width: parent.width - 64
                spacing: Theme.margin

                Icon {
                    width: parent.width
                    color: Theme.highlight
                    name: "ondemand_video"
                    size: 72
                }

                Paragraph {
                    width: parent.width
                    color: Theme.text
                    font.bold: true
                    font.pixelSize: Theme.title
                    text: "Placeholder advert"
                }

                Paragraph {
                    width: parent.width
                    text: "Your reward comes in " + SystemLayer.advertSecondsLeft + " s. Closing early earns nothing."
                }
            }

            IconButton {
                anchors { top: parent.top; right: parent.right; margins: Theme.margin }
                glyph: "close"
                text: "Close advert"
                onClicked: SystemLayer.closeAdvert()
            }
        }
    }

    RoundedRectangle {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 80 }
        width: toast.width + 32
        height: 36
        color: Theme.text
        radius: 18
        visible: SystemLayer.toast !== ""

        KivoText {
            id: toast

            anchors.centerIn: parent
            color: Theme.bar
            text: SystemLayer.toast
        }
    }
}
