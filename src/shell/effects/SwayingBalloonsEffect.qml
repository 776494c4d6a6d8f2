import QtQuick
import Kivo.Controls

Picture {
    id: balloons

    path: "effects/balloons"
    transformOrigin: Item.Bottom

    SequentialAnimation on rotation {
        loops: Animation.Infinite
        running: balloons.visible

        NumberAnimation { to: -5; duration: 4000 }
        NumberAnimation { to: 5; duration: 4000 }
    }
}
