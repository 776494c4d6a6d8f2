import QtQuick
import Kivo.Controls
import Kivo.Club

AvatarSandboxSceneBase {
    id: scene

    SceneFrame {
        Column {
            anchors.centerIn: parent
            spacing: 24

            CustomAvatarPrefab {
                look: scene.avatar
                size: 300
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 4

                Repeater {
                    model: scene.skinTones

                    RoundedRectangle {
                        required property color modelData

                        width: 28
                        height: 28
                        color: modelData
                        radius: 14
                    }
                }
            }
        }
    }
}
