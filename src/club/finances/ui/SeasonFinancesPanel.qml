import QtQuick
import Kivo.Controls
import Kivo.Club

// The club's cash and how the season brought it there. It fills itself.
SeasonFinancesPanelBase {
    id: panel

    width: parent ? parent.width : 0
    implicitHeight: lines.height + 2 * Theme.margin

    TintedCard {
        anchors.fill: parent
        tint: panel.totalMoney < 0 ? Theme.negative : Theme.flashGreen
    }

    Column {
        id: lines

        x: Theme.margin
        y: Theme.margin
        width: panel.width - 2 * Theme.margin
        spacing: 6

        Row {
            bottomPadding: 2

            MoneyFigure {
                width: lines.width - banknotes.width
                label: "Total Cash"
                number: panel.totalMoney
                size: 28
            }

            Picture {
                id: banknotes

                path: "icons/coins/pile_med"
                size: 52
            }
        }

        ValueRow {
            label: "Season Start Balance"

            MoneyTextPrefab { isWhiteColor: true; number: panel.seasonStartBalance }
        }

        ValueRow {
            label: "Income This Season"

            MoneyTextPrefab { number: panel.incomeThisSeason }
        }

        ValueRow {
            label: "Expenditure This Season"

            MoneyTextPrefab { isRedWhenZero: true; number: panel.expenditureThisSeason }
        }
    }
}
