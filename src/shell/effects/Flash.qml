import QtQuick

// After `begin(times)`, `isLit` is set times + 1 times, every 0.2 s: true, false, true and so on. Bind a colour to it.
// Each step sets its own value, so a flash goes on in step after something else has put the colour out.
Timer {
    property bool isLit: false
    property int changes: 0
    property int changesMade: 0

    function begin(timesToFlash: int) {
        isLit = false
        changes = timesToFlash + 1
        changesMade = 0
        restart()
    }

    interval: 200
    repeat: true
    onTriggered: {
        isLit = ++changesMade % 2 === 1
        if (changesMade >= changes)
            stop()
    }
}
