import QtQuick

// `FadeInPopOutAnimation on opacity {}` shows an item for a while; `finished` follows.
SequentialAnimation {
    PropertyAction { value: 0 }
    PauseAnimation { duration: 600 }
    NumberAnimation { to: 1; duration: 700; easing.type: Easing.InQuad }
    PauseAnimation { duration: 2000 }
    NumberAnimation { to: 0; duration: 200; easing.type: Easing.OutQuad }
}
