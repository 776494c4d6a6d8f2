import QtQuick
import Kivo.Controls

PurchaseWithCashOverlayBase {
    id: overlay

    YesNoFrame {
        MoneyTextPrefab {
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: 26
            number: overlay.cost
        }
    }
}
