import QtQuick
import Kivo.Controls
import Kivo.Engagement

RateUsOverlayBase {
    id: overlay

    noButtonText: "Not now"
    overlayText: "A rating in the store helps other cricket fans find us. Your club gets a bonus as our thanks."
    title: "Enjoying " + Career.appName + "?"
    yesButtonText: "Rate us"

    YesNoFrame {
        above: Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            path: "effects/star"
            size: 56
        }

        MoneyTextPrefab {
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: Theme.banner
            number: overlay.reward
        }
    }
}
