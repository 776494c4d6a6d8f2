import QtQuick
import Kivo.Controls
import Kivo.Club

FinancesLandingSceneBase {
    id: scene

    SceneFrame {
        KivoPage {
            id: page

            readonly property real tileHeight: Math.max(78, Math.min(112, Math.floor((height - summary.height) / 4) - spacing))

            anchors.fill: parent

            SeasonFinancesPanel {
                id: summary
            }

            ActionTile {
                height: page.tileHeight
                detail: "This season's income and expenses, line by line"
                glyph: "receipt_long"
                text: "Finances"
                tint: Theme.blue
                onClicked: Navigation.loadFinancesAdditive()
            }

            ActionTile {
                height: page.tileHeight
                detail: loansSummaryLayout.visible ? "" : "Borrow now, and repay after each match"
                glyph: "account_balance"
                text: "Loans"
                tint: Theme.lightRed
                onClicked: Navigation.loadLoansScene()

                Row {
                    id: loansSummaryLayout

                    width: parent.width
                    topPadding: 4
                    visible: scene.loanAmount !== 0

                    MoneyFigure { width: parent.width / 2; label: "Owed"; number: scene.loanAmount; size: Theme.large }
                    MoneyFigure { width: parent.width / 2; label: "Per match"; number: scene.repaymentPerMatch; size: Theme.large }
                }
            }

            ActionTile {
                height: page.tileHeight
                detail: "What the club shop earns on match days"
                glyph: "storefront"
                text: "Merchandise"
                tint: Theme.gold
                onClicked: Navigation.loadMerchandise()
            }

            ActionTile {
                height: page.tileHeight
                detail: "A quick top-up when cash runs low"
                glyph: "savings"
                text: "Investments"
                tint: Theme.green
                onClicked: Navigation.loadInvestmentsAdditive()
            }
        }
    }
}
