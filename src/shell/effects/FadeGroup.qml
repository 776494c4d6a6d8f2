import QtQuick

// Fades in over 0.4 s after `showDelay`, and out over 0.2 s. It stops taking taps as soon as it is hidden.
Item {
    id: group

    property bool isShown: true
    property int showDelay: 0

    enabled: isShown
    opacity: isShown ? 1 : 0
    visible: opacity > 0

    Behavior on opacity {
        id: fade

        SequentialAnimation {
            PauseAnimation { duration: fade.targetValue === 1 ? group.showDelay : 0 }
            NumberAnimation { duration: fade.targetValue === 1 ? 400 : 200; easing.type: Easing.OutQuad }
        }
    }
}
