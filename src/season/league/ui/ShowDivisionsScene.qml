import QtQuick
import Kivo.Controls
import Kivo.Season

ShowDivisionsSceneBase {
    id: scene

    SceneFrame {
        nextText: scene.isStartOfGame && scene.areCardsShown ? "Start Season" : ""
        showsBars: scene.areCardsShown
        subText: scene.leagueName

        KivoPage {
            anchors.fill: parent
            opacity: scene.areCardsShown ? 1 : 0

            Behavior on opacity { NumberAnimation { duration: 500 } }

            CLDivisionPrefab {
                rule: scene.championsLeagueRule
                visible: scene.areCardsShown && rule !== ""
            }

            Repeater {
                model: scene.divisions

                DivisionPrefabV2 {
                    required property int index

                    onRulesClicked: scene.showRules(index)
                }
            }
        }
    }

    EntranceBanner {
        picture: scene.leagueLogo
        text: "Welcome to " + scene.leagueName
        visible: !scene.areCardsShown
    }
}
