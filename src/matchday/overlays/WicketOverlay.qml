import QtQuick
import Kivo.Controls
import Kivo.MatchDay

WicketOverlayBase {
    id: overlay

    YesNoFrame {
        noButton.visible: overlay.offersBattingOrder

        above: Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            path: "in_match/wicket"
            size: 64
        }

        DismissedBatterPanel {
            batter: overlay.batter
        }
    }
}
