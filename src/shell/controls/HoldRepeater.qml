import QtQuick

// Repeats while something is held: at once, then every 0.2 s, after five times every 0.1 s, after twelve every 0.04 s.
Item {
    id: repeater

    property bool isHeld: false
    property int count: 0

    signal repeated
    signal ended

    function repeat() {
        ++count
        repeated()
    }

    onIsHeldChanged: {
        count = 0
        // Later, because the first call may well disable the button whose state is being read.
        Qt.callLater(isHeld ? repeat : ended) // qmllint disable type
    }

    Timer {
        interval: repeater.count < 5 ? 200 : repeater.count < 12 ? 100 : 40
        repeat: true
        running: repeater.isHeld
        onTriggered: repeater.repeat()
    }
}
