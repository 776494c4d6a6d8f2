import QtQuick
import Kivo.Controls

// The club's cash. A tap leads to where more can be had.
TapArea {
    id: balance

    objectName: "bankBalance"
    implicitWidth: Math.max(Theme.touch, cash.width)
    text: "Bank balance"
    onClicked: Navigation.loadInvestmentsAdditive()

    MoneyTextPrefab {
        id: cash

        anchors { right: parent.right; bottom: parent.verticalCenter }
        font.pixelSize: Theme.body
        number: Career.cash
        opacity: balance.down ? 0.6 : 1
        startAt: 0
    }
}
