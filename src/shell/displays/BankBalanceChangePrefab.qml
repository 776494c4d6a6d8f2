import QtQuick
import Kivo.Controls

ChangePopupBase {
    id: popup

    PopupCard {
        Picture {
            path: "icons/coins/cash_2"
            size: 36
        }

        MoneyTextPrefab {
            height: 36
            font.pixelSize: Theme.title
            number: popup.value
        }
    }
}
