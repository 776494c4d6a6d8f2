import QtQuick

// `Spin on rotation {}` turns an item for ever.
NumberAnimation {
    property bool rotateClockwise: true

    from: 0
    to: rotateClockwise ? 360 : -360
    duration: 10000
    loops: Animation.Infinite
}
