import QtQuick
import Kivo.Controls

ChangePopupBase {
    id: popup

    PopupCard {
        anchors.topMargin: 188
        fadeInTime: 400
        fadeOutTime: 400

        Picture {
            anchors.verticalCenter: parent.verticalCenter
            path: "icons/reputation"
            size: 30
        }

        Column {
            Caption {
                text: "Reputation"
            }

            ReputationSlider {
                width: 170
                startValue: popup.value
                value: popup.value
            }
        }

        Heading {
            anchors.verticalCenter: parent.verticalCenter
            color: popup.difference > 0 ? Theme.text : Theme.darkRed
            font.pixelSize: Theme.title
            text: (popup.difference > 0 ? "+" : "") + popup.difference
        }
    }
}
