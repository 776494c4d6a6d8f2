import QtQuick
import Kivo.Controls

// A whole number with thousands separators, which counts to each new value.
Heading {
    id: counter

    property int number: 0
    // To count up when it appears, give the number to count from, and the wait in milliseconds.
    property int startAt: number
    property alias startDelay: tween.firstDelay
    property alias countTime: tween.time
    // The wait before each count, the first too unless `startDelay` is given.
    property alias countDelay: tween.delay
    readonly property int shown: Math.round(tween.current)

    text: Career.formatNumber(shown)

    Tween {
        id: tween

        value: counter.number
        first: counter.startAt
    }
}
