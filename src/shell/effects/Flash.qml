import QtQuick

// After `begin(times)`, `isLit` changes times + 1 times, every 0.2 s, starting with true. Bind a colour to it.
Timer {
    property bool isLit: false
    property int changesLeft: 0

    function begin(timesToFlash: int) {
        isLit = false
        changesLeft = timesToFlash + 1
        restart()
    }

    interval: 200
    repeat: true
    onTriggered: {
        isLit = !isLit
        if (--changesLeft <= 0)
            stop()
    }
}
