import QtQuick
import Kivo.Controls
import Kivo.MatchDay
import Kivo.Season

MatchEndOverlayBase {
    id: overlay

    AlertFrame {
        MatchResultPrefab {
            result: overlay.result
        }
    }

    Loader {
        anchors.fill: parent
        active: overlay.isWon
        sourceComponent: ConfettiEffect {}
    }
}
