import QtQuick
import QtQuick.Layouts
import Kivo.Controls
import Kivo.Club

PlayerSelectSceneBase {
    id: scene

    SceneFrame {
        TrainingPackApplyOverlay {
            id: packBeingApplied

            pack: scene.pack
            visible: scene.pack.packType !== ""
        }
        KivoList {
            anchors { fill: parent; topMargin: packBeingApplied.visible ? packBeingApplied.height + Theme.gap : 0 }
            emptyText: "There is nobody to choose from."
            model: scene.rows
            retainScroll: true
            delegate: PlayerOfferCard {
                id: candidate

                required property int index
                required property var row

                card: row
                onProfileClicked: scene.onClickProfile(index)

                SButton {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.leftMargin: -inset
                    font.pixelSize: Theme.body
                    inset: 3
                    text: "Profile"
                    onClicked: candidate.profileClicked()
                }
                SButton {
                    objectName: "select"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    font.pixelSize: Theme.body
                    inset: 3
                    primary: true
                    text: "Select"
                    onClicked: scene.onClickSelect(candidate.index)
                }
            }
        }
    }
}
