import QtQuick
import Kivo.Controls
import Kivo.Club

TrainingSceneBase {
    id: scene

    SceneFrame {
        showsBalances: true

        KivoToggle {
            id: tabs

            currentIndex: scene.isTrainingFacilityLoaded ? 0 : 1
            options: ["Facility", "Training Packs"]
            onSelected: index => scene.onSelectTab(index === 0)
        }
        KivoPage {
            anchors { fill: parent; topMargin: tabs.height + Theme.gap }
            visible: scene.isTrainingFacilityLoaded

            FacilityPanel {
                expandText: "Expand Facility"
                glyph: "fitness_center"
                status: scene.status
                tint: Qt.lighter(Theme.levelOn, 1.2)
                onExpandClicked: scene.onClickExpand()
            }
            Repeater {
                model: scene.slotRows

                TrainingPlayerItem {
                    required property int index

                    onPickClicked: scene.onClickPickPlayer(index)
                    onSkillSelected: skillIndex => scene.onSelectSkill(index, skillIndex)
                }
            }
            ActionTile {
                glyph: "lock"
                detail: "Expand the facility to train one more player at a time."
                text: "Next Slot"
                tint: Theme.secondaryText
                visible: scene.status.canExpand
                onClicked: scene.onClickExpand()
            }
        }
        TimedList {
            anchors { fill: parent; topMargin: tabs.height + Theme.gap }
            countdown: scene.countdown
            label: "New packs available in"
            visible: !scene.isTrainingFacilityLoaded
            onRefreshClicked: scene.onClickRefreshPacks()

            KivoList {
                anchors.fill: parent
                emptyText: "No packs are on sale."
                model: scene.packRows
                delegate: TrainingItemPrefab {
                    required property int index

                    onBuyClicked: scene.onClickBuyPack(index)
                }
            }
        }
    }
}
