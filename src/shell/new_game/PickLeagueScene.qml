import QtQuick
import Kivo.Controls
import Kivo.Shell

PickLeagueSceneBase {
    id: scene

    SceneFrame {
        margin: 0

        LeagueWorldMap {
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: choices.top; bottomMargin: Theme.margin }
            region: scene.regions[scene.regionIndex]
        }

        Column {
            id: choices

            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            spacing: Theme.gap

            Panel {
                padding: 10
                spacing: 2
                visible: scene.showsLeagueSize

                Heading {
                    anchors.horizontalCenter: parent.horizontalCenter
                    font.pixelSize: Theme.title
                    text: scene.numTeams + "  ·  " + scene.numDivisons
                }

                Caption {
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: Theme.gold
                    text: scene.numSpotsInCL
                }
            }

            Grid {
                columns: 3
                spacing: Theme.gap

                Repeater {
                    model: scene.regions

                    TapCard {
                        id: choice

                        required property int index
                        required property var modelData

                        Accessible.role: Accessible.RadioButton
                        Accessible.checked: selected
                        width: (choices.width - 2 * Theme.gap) / 3
                        height: 64
                        color: selected ? Qt.darker(Theme.accent, 1.7) : Theme.card
                        selected: index === scene.regionIndex
                        text: modelData.label
                        onClicked: scene.onNewRegionSelected(index)

                        Picture {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 11
                            width: 33
                            height: 22
                            path: choice.modelData.flag
                        }

                        KivoText {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 39
                            font.bold: choice.selected
                            text: choice.text
                        }
                    }
                }
            }
        }
    }
}
