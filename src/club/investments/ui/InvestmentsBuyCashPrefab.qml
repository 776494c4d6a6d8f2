import QtQuick
import Kivo.Controls

// Cash for coins. `modelData` is a `CashBundleCard`; the heap of banknotes grows with `index`.
Card {
    id: bundle

    required property int index
    required property var modelData

    signal clicked

    implicitHeight: 216

    RoundedRectangle {
        anchors.centerIn: heap
        width: 92
        height: 92
        color: Qt.alpha(Theme.green, 0.08 + 0.04 * bundle.index)
        radius: 46
    }

    Row {
        id: heap

        anchors.horizontalCenter: parent.horizontalCenter
        y: 22
        spacing: -42

        Repeater {
            model: Math.max(1, bundle.index)

            Picture {
                path: bundle.index === 0 ? "icons/coins/cash_2" : "icons/coins/pile_med"
                size: 72
            }
        }
    }

    Column {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10 }
        spacing: 4

        MoneyTextPrefab {
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: Theme.title
            number: bundle.modelData.moneyReceived
        }

        CoinAmount {
            anchors.horizontalCenter: parent.horizontalCenter
            bottomPadding: 4
            number: bundle.modelData.coins
        }

        SButton {
            width: parent.width
            primary: Career.coins >= bundle.modelData.coins
            text: "Buy"
            onClicked: bundle.clicked()
        }
    }
}
