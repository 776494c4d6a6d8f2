import QtQuick
import Kivo.Controls

// The first three clubs of a table on their steps, the leader in the middle. Each of `leaders` is a `ClubLook`.
Card {
    id: podium

    required property var leaders

    Repeater {
        model: podium.leaders

        Column {
            id: step

            required property int index
            required property var modelData

            anchors { bottom: parent.bottom; bottomMargin: Theme.margin }
            x: Theme.margin + [1, 0, 2][index] * (width + 4)
            width: (podium.width - 2 * Theme.margin - 8) / 3
            spacing: 6

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                path: step.modelData.logo
                size: Math.min(step.width, podium.height * (step.index === 0 ? 0.38 : 0.3))
            }

            RoundedRectangle {
                width: parent.width
                height: (podium.height - 2 * Theme.margin) * [0.5, 0.38, 0.28][step.index]
                radius: 10
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.alpha(step.modelData.color, 0.5) }
                    GradientStop { position: 1; color: Qt.alpha(step.modelData.color, 0.1) }
                }

                Heading {
                    anchors.centerIn: parent
                    color: step.index === 0 ? Theme.gold : Theme.text
                    font.pixelSize: step.index === 0 ? Theme.huge : Theme.title
                    text: step.index + 1
                }
            }
        }
    }
}
