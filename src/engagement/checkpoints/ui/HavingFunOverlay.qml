import QtQuick
import Kivo.Controls
import Kivo.Engagement

HavingFunOverlayBase {
    id: overlay

    buttonText: "Not now"
    overlayText: "That was your first match in charge. How many stars would you give " + Career.appName + " so far?"
    title: "Having fun?"

    AlertFrame {
        acknowledgeButton.primary: false
        above: SwayingBalloonsEffect {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 80
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter

            Repeater {
                model: 5

                IconButton {
                    required property int index

                    width: 52
                    height: 52
                    flat: true
                    glyph: index < overlay.rating ? "star" : "star_border"
                    glyphColor: index < overlay.rating ? Theme.gold : Theme.secondaryText
                    glyphSize: 42
                    text: index === 0 ? "1 star" : (index + 1) + " stars"
                    onClicked: overlay.onClickStar(index + 1)
                }
            }
        }
    }
}
