import QtQuick
import Kivo.Controls

PurchaseWithCashOverlayBase {
    id: overlay

    YesNoFrame {
        MoneyTextPrefab {
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: Theme.banner
            number: overlay.cost
        }
    }
}
