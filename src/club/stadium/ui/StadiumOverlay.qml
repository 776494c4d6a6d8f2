import QtQuick
import Kivo.Controls
import Kivo.Club

StadiumOverlayBase {
    id: overlay

    YesNoFrame {
        above: HammerEffect {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 64
        }

        ValueRow { label: "Added capacity"; value: String(overlay.addedCapacity) }

        ValueRow {
            label: "Cost"

            MoneyTextPrefab { isWhiteColor: true; number: overlay.cost }
        }

        ValueRow {
            label: "Bank balance"

            MoneyTextPrefab { color: number < overlay.cost ? Theme.red : Theme.green; number: Career.cash }
        }
    }
}
