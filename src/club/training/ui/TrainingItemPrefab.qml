import QtQuick
import Kivo.Controls
import Kivo.Club

// One pack on sale. `row` is a `TrainingPackLook`.
Card {
    id: item

    required property var row

    signal buyClicked

    width: ListView.view.width
    height: 88

    TrainingPackHeadline {
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: offer.width + Theme.margin }
        opacity: item.row.isUsed ? 0.45 : 1
        pack: item.row
    }
    Column {
        id: offer

        anchors { right: parent.right; rightMargin: 9; bottom: parent.bottom; bottomMargin: 9 }
        width: 84
        spacing: 3
        visible: !item.row.isUsed

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4

            Picture {
                path: "icons/coins/coin"
                size: 16
            }
            Heading {
                font.pixelSize: Theme.body
                text: item.row.cost + " Coins"
            }
        }
        SButton {
            objectName: "buy"
            width: parent.width
            font.pixelSize: Theme.body
            inset: 3
            primary: true
            text: "Buy"
            onClicked: item.buyClicked()
        }
    }
    Row {
        anchors { horizontalCenter: offer.horizontalCenter; verticalCenter: parent.verticalCenter }
        spacing: 4
        visible: item.row.isUsed

        Icon {
            color: Theme.green
            name: "check_circle"
            size: 18
        }
        Heading {
            text: "Used"
        }
    }
}
