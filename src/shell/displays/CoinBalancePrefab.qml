import QtQuick
import Kivo.Controls

// The career's coins. A tap leads to where more can be had.
TapArea {
    id: balance

    objectName: "coinBalance"
    implicitWidth: Math.max(Theme.touch, coins.width)
    text: "Coins"
    onClicked: Navigation.loadInvestmentsWithCoinsTabAdditive()

    CoinAmount {
        id: coins

        anchors { right: parent.right; top: parent.top; topMargin: 2 }
        number: Career.coins
        opacity: balance.down ? 0.6 : 1
        size: Theme.body
        startAt: 0
    }
}
