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

            KivoSelector {
                currentIndex: scene.regionIndex
                options: scene.regions
                onSelected: index => scene.onNewRegionSelected(index)
            }
        }
    }
}
