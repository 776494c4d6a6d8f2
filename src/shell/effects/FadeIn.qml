import QtQuick

// `FadeIn on opacity {}` brings an item in when it appears: after 0.2 s, over 0.7 s.
SequentialAnimation {
    id: fade

    property int delay: 200
    property int time: 700

    PropertyAction { value: 0 }
    PauseAnimation { duration: fade.delay }
    NumberAnimation { to: 1; duration: fade.time; easing.type: Easing.OutQuad }
}
