import QtQuick
import QtQuick.Layouts
import Kivo.Controls
import Kivo.Club

CustomAvatarSceneBase {
    id: scene

    SceneFrame {
        Panel {
            id: portrait

            RowLayout {
                width: parent.width
                spacing: Theme.margin

                CustomAvatarPrefab {
                    look: scene.preview
                    size: 120
                }
                Column {
                    Layout.fillWidth: true
                    spacing: Theme.gap

                    SectionLabel {
                        text: "Name"
                    }
                    KivoTextField {
                        objectName: "name"
                        placeholderText: "Player name"
                        text: scene.playerName
                        onTextEdited: scene.playerName = text
                    }
                }
            }
        }
        KivoPage {
            anchors { fill: parent; topMargin: portrait.height + Theme.gap }
            // Follows the open section while it grows.
            onContentHeightChanged: {
                if (scene.openSection >= 0)
                    contentY = Math.max(0, Math.min(scene.openSection * (Theme.touch + spacing), contentHeight - height))
            }

            Repeater {
                model: scene.sections

                AvatarAttributesPrefab {
                    editor: scene
                }
            }
        }
    }
}
