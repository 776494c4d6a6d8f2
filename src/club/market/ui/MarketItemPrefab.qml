import QtQuick
import QtQuick.Layouts
import Kivo.Controls
import Kivo.Club

// One player on offer. `row` is a `MarketRow`.
PlayerOfferCard {
    id: item

    required property var row

    signal offerClicked

    card: row.card

    Column {
        Layout.fillWidth: true

        MoneyTextPrefab {
            number: item.row.cost
        }
        Row {
            spacing: 3
            visible: !item.row.isWillingToSign

            Icon {
                height: parent.height
                color: Theme.gold
                name: "lock"
                size: 12
            }
            KivoText {
                color: Theme.gold
                font.pixelSize: Theme.caption
                text: "Required Reputation: " + item.row.requiredReputation
            }
        }
    }
    SButton {
        objectName: "offer"
        font.pixelSize: Theme.body
        inset: 3
        primary: item.row.isWillingToSign
        text: "Offer Contract"
        onClicked: item.offerClicked()
    }
}
