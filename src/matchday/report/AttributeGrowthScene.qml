import QtQuick
import Kivo.Controls
import Kivo.MatchDay
import Kivo.Season

AttributeGrowthSceneBase {
    id: scene

    SceneFrame {
        lowerBar.isBackPrimary: true

        KivoPage {
            anchors.fill: parent

            MatchResultPrefab {
                result: scene.result
            }

            Panel {
                spacing: 4

                SectionLabel {
                    text: "Match day finances"
                }

                Repeater {
                    model: scene.finances

                    MatchDayFinancesRow {
                        required property var modelData

                        label: modelData.label
                        money: modelData.money
                        subtext: modelData.subtext
                    }
                }

                MatchDayFinancesRow {
                    isTotal: true
                    label: "Total"
                    money: scene.total
                }
            }

            Repeater {
                model: scene.news

                PlayerNewsCard {
                    required property var modelData

                    news: modelData
                }
            }
        }
    }
}
