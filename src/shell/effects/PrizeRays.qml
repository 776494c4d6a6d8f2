import QtQuick
import Kivo.Controls

// Golden rays behind a prize, which swing into place when they appear.
Picture {
    opacity: 0.16
    path: "effects/burst"
    tint: Theme.gold

    NumberAnimation on rotation { from: -90; to: 0; duration: 2400; easing.type: Easing.OutCubic }
}
