import QtQuick
import Kivo.Controls

Picture {
    id: hammer

    path: "effects/hammer"
    transformOrigin: Item.Bottom

    SequentialAnimation on rotation {
        loops: Animation.Infinite
        running: hammer.visible

        NumberAnimation { to: 10; duration: 200; easing.type: Easing.OutQuad }
        NumberAnimation { to: 40; duration: 200; easing.type: Easing.OutQuad }
    }
}
