import QtQuick
import Kivo.Controls

// The club's cash and coins. A tap opens the accounts.
TapCard {
    objectName: "purse"
    width: parent ? parent.width : 0
    implicitHeight: 72
    text: "View finances"
    onClicked: Navigation.loadFinancesAdditive()

    MoneyFigure {
        anchors { left: parent.left; right: coins.left; margins: Theme.margin; verticalCenter: parent.verticalCenter }
        label: "Total Cash"
        number: Career.cash
        size: 24
    }

    CoinAmount {
        id: coins

        anchors { right: chevron.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        number: Career.coins
        size: Theme.title
    }

    Icon {
        id: chevron

        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
        color: Theme.secondaryText
        name: "chevron_right"
    }
}
