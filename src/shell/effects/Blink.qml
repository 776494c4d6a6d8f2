import QtQuick

// `Blink on opacity {}`
SequentialAnimation {
    id: blink

    property int interval: 1200

    loops: Animation.Infinite

    NumberAnimation { from: 0; to: 1; duration: blink.interval; easing.type: Easing.OutQuad }
    PauseAnimation { duration: 200 }
    NumberAnimation { to: 0; duration: blink.interval; easing.type: Easing.OutQuad }
}
