import QtQuick
import Kivo.Controls
import Kivo.Club

PlayerChatOverlayMarketBase {
    id: overlay

    AlertFrame {
        above: PlayerAvatarPrefab {
            width: parent.width
            card: overlay.card
        }

        TapCard {
            id: pay

            width: parent.width
            height: 48
            color: Theme.border
            text: "Negotiate anyway"
            onClicked: overlay.onClickPayCoins()

            Row {
                anchors.centerIn: parent
                spacing: Theme.margin

                Heading {
                    text: pay.text
                }
                CoinAmount {
                    number: overlay.coins
                }
            }
        }
    }
}
