import QtQuick
import Kivo.Controls

PlayerChatOverlayBase {
    id: overlay

    AlertFrame {
        above: PlayerAvatarPrefab {
            width: parent.width
            card: overlay.card
        }
    }
}
