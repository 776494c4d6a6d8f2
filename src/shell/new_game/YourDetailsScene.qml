import QtQuick
import Kivo.Controls
import Kivo.Shell

YourDetailsSceneBase {
    id: scene

    SceneFrame {
        isNextEnabled: scene.areDetailsValid

        Panel {
            anchors.verticalCenter: parent.verticalCenter
            padding: 16
            spacing: Theme.margin

            CoachFace {
                anchors.horizontalCenter: parent.horizontalCenter
                size: 120
            }

            Paragraph {
                width: parent.width
                color: Theme.text
                font.bold: true
                font.pixelSize: Theme.title
                text: "What should we call you, boss?"
            }

            LabelledField {
                label: "Name"

                KivoTextField {
                    objectName: "yourName"
                    placeholderText: "Your name"
                    text: scene.yourName
                    onTextEdited: scene.onNameEdited(text)
                }
            }

            LabelledField {
                label: "E-mail"

                KivoTextField {
                    objectName: "yourEmailAddress"
                    inputMethodHints: Qt.ImhEmailCharactersOnly
                    maximumLength: 254
                    placeholderText: "Your e-mail address"
                    text: scene.yourEmailAddress
                    onTextEdited: scene.onEmailEdited(text)
                }
            }
        }
    }
}
