import QtQuick
import Kivo.Controls
import Kivo.Club

YouthAcademySceneBase {
    id: scene

    SceneFrame {
        showsBalances: true

        KivoPage {
            anchors.fill: parent

            FacilityPanel {
                expandText: "Level Up"
                glyph: "school"
                status: scene.status
                tint: Theme.blue
                onExpandClicked: scene.onClickExpand()
            }
            Repeater {
                model: scene.rows

                Column {
                    id: place

                    required property int index
                    required property var row

                    width: parent.width

                    ActionTile {
                        glyph: "lock"
                        detail: "Another pupil for " + Career.formatMoney(place.row.unlockCost, Career.currency)
                        text: "Unlock Slot"
                        tint: Theme.secondaryText
                        visible: place.row.isLocked
                        onClicked: scene.onClickUnlock(place.index)
                    }
                    ActionTile {
                        glyph: "person_search"
                        detail: "See the young players whom your scouts have found."
                        text: "Scout a Player"
                        visible: !place.row.isLocked && !place.row.isOccupied
                        onClicked: scene.onClickScout(place.index)
                    }
                    Loader {
                        width: parent.width
                        active: place.row.isOccupied
                        visible: active
                        sourceComponent: YouthFacilityPlayerBeingTrained {
                            hasClockFailed: scene.hasClockFailed
                            pupil: place.row
                            onMakeAvailableClicked: scene.onClickMakeAvailableNow(place.index)
                            onOfferClicked: scene.onClickOfferContract(place.index)
                            onReleaseClicked: scene.onClickRelease(place.index)
                        }
                    }
                }
            }
        }
    }
}
