import QtQuick
import Kivo.Club
import Kivo.Controls
import Kivo.Season

EndSeasonSceneBase {
    id: scene

    SceneFrame {
        lowerBar.isBackPrimary: true
        showsBars: scene.showsContent

        KivoPage {
            anchors.fill: parent
            opacity: scene.showsContent ? 1 : 0
            visible: opacity > 0

            Behavior on opacity { NumberAnimation { duration: 700; easing.type: Easing.OutQuad } }

            EndSeasonStandingsPrefab {
                season: scene
            }

            SeasonFinancesPanel {}

            Repeater {
                model: scene.bestPlayers

                PlayerNewsCard {
                    required property var modelData

                    news: modelData
                }
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: scene.divisionChange !== "" && !scene.showsContent
        sourceComponent: EndSeasonSummaryPrefab { season: scene }
    }
}
