import QtQuick
import Kivo.Controls
import Kivo.Engagement

PlayerEventOverlayBase {
    id: overlay

    RandomEventFrame {
        above: PlayerAvatarPrefab {
            width: parent.width
            areBannersClickable: false
            card: overlay.card
        }
    }
}
