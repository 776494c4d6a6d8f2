import QtQuick
import Kivo.Controls

ChangePopupBase {
    id: popup

    PopupCard {
        // Below the bank's pop-up, which often comes with it.
        anchors.topMargin: 126
        fadeInTime: 100

        CoinAmount {
            countTime: popup.countTime
            number: popup.value
            picture: popup.picture
            size: Theme.title + 4
        }
    }
}
