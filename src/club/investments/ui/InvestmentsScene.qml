import QtQuick
import Kivo.Controls
import Kivo.Club

InvestmentsSceneBase {
    id: scene

    SceneFrame {
        KivoPage {
            anchors.fill: parent

            InvestmentsPurse {}

            KivoToggle {
                id: tabs

                currentIndex: scene.opensOnCoinsTab ? 1 : 0
                options: ["Free", "Coins"]
                onSelected: index => currentIndex = index
            }

            FreeInvestments {
                visible: tabs.currentIndex === 0
            }

            Grid {
                id: paidInvestments

                width: parent.width
                columns: 2
                spacing: Theme.gap
                visible: tabs.currentIndex === 1

                Repeater {
                    model: scene.cashBundles

                    InvestmentsBuyCashPrefab {
                        width: (paidInvestments.width - Theme.gap) / 2
                        onClicked: scene.onClickBuyCash(index)
                    }
                }
            }
        }
    }
}
