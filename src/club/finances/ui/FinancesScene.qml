import QtQuick
import Kivo.Controls
import Kivo.Club

FinancesSceneBase {
    id: scene

    SceneFrame {
        nextText: scene.leadsToInvestments ? "Investments" : ""

        KivoPage {
            anchors.fill: parent

            SeasonFinancesPanel {
                id: totals
            }

            KivoToggle {
                id: tabs

                options: ["Income", "Expenses"]
                onSelected: index => currentIndex = index
            }

            AccountLines {
                lines: scene.incomeLines
                tint: Theme.green
                total: totals.incomeThisSeason
                visible: tabs.currentIndex === 0
            }

            AccountLines {
                lines: scene.expenseLines
                tint: Theme.lightRed
                total: totals.expenditureThisSeason
                visible: tabs.currentIndex === 1
            }
        }
    }
}
