import QtQuick

// A number that never jumps: `current` begins at `first`, and moves to `value` then and whenever that changes. With
// `restarts`, every move begins at `first` again, as the first did.
SequentialAnimation {
    id: tween

    property real value: 0
    property real first: value
    property real current: 0
    // In milliseconds. The first move waits `firstDelay`, every other `delay`.
    property int time: 700
    property int delay: 0
    property int firstDelay: delay
    property bool restarts: false
    property bool isLive: false

    function move(after: int) {
        stop()
        if (restarts) {
            current = first
        }
        if (current !== value) {
            wait.duration = after
            count.to = value
            restart()
        }
    }

    onValueChanged: if (isLive) move(delay)

    Component.onCompleted: {
        current = first
        isLive = true
        move(firstDelay)
    }

    PauseAnimation { id: wait }

    NumberAnimation {
        id: count

        target: tween
        property: "current"
        duration: tween.time
        easing.type: Easing.OutQuad
    }
}
