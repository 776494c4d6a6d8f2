import QtQuick
import Kivo.Controls
import Kivo.Season

ShowDivisionsSceneBase {
    id: scene

    property real revealed: areCardsShown ? 1 : 0

    Behavior on revealed { NumberAnimation { duration: 500; easing.type: Easing.OutQuad } }

    SceneFrame {
        header.enabled: scene.areCardsShown
        header.opacity: scene.revealed
        header.y: (scene.revealed - 1) * header.height
        lowerBar.anchors.bottomMargin: (scene.revealed - 1) * lowerBar.height
        nextText: scene.isStartOfGame && scene.areCardsShown ? "Start Season" : ""
        subText: scene.leagueName

        KivoPage {
            anchors.fill: parent
            opacity: scene.revealed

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

    Column {
        anchors.centerIn: parent
        spacing: Theme.margin
        visible: !scene.areCardsShown

        FadeInPopOutAnimation on opacity { running: !scene.areCardsShown }

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            path: scene.leagueLogo
            size: 180
        }

        Heading {
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: Theme.title
            text: "Welcome to " + scene.leagueName
        }
    }
}
