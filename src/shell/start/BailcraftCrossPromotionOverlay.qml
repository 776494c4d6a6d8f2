import QtQuick
import Kivo.Controls
import Kivo.Shell

BailcraftCrossPromotionOverlayBase {
    noButtonText: "Not now"
    overlayText: "Pick one of nine national leagues, build a club in your home town and take it all the way to the Champions League."
    title: "Also try Bailcraft"
    yesButtonText: "Take a look"

    YesNoFrame {
        above: Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            path: "logo"
            size: 96
        }
    }
}
