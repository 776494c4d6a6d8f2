import QtQuick
import Kivo.Controls
import Kivo.Engagement

CoachEventOverlayBase {
    RandomEventFrame {
        above: CoachFace {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 80
        }
    }
}
