import QtQuick
import Kivo.Controls

PurchaseWithCoinsOverlayBase {
    id: overlay

    YesNoFrame {
        CoinAmount {
            anchors.horizontalCenter: parent.horizontalCenter
            number: overlay.coins
            size: 26
        }
    }
}
