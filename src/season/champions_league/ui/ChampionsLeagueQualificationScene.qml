import QtQuick
import Kivo.Controls
import Kivo.Season

ChampionsLeagueQualificationSceneBase {
    id: scene

    SceneFrame {
        showsBars: scene.isIntroduced

        FadeGroup {
            anchors.fill: parent
            isShown: scene.isIntroduced

            KivoPage {
                id: page

                anchors.fill: parent

                Picture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    path: "logo_champions_league"
                    size: Math.max(72, page.height - 424)
                }

                Panel {
                    spacing: 0
                    visible: clubs.count > 0

                    Repeater {
                        id: clubs

                        model: scene.clubs

                        DivisionItemPrefab {
                            required property var row

                            club: row

                            FadeIn on opacity { delay: 0; time: 300 }
                        }
                    }
                }

                DivisionMoneyItemPrefab {
                    topPrize: scene.topPrize
                    visible: topPrize !== ""
                    onClicked: scene.showRules()
                }

                SButton {
                    width: parent.width
                    primary: true
                    text: "Start Season"
                    visible: scene.topPrize !== ""
                    onClicked: Navigation.loadMainMenu()
                }
            }
        }
    }

    EntranceBanner {
        picture: "logo_champions_league"
        text: "Champions League"
        onFinished: scene.introduce()
    }
}
