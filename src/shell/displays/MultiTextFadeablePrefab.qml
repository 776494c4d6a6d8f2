import QtQuick
import Kivo.Controls

// Shows its strings in turn, each in its own colour if colours are given.
KivoText {
    id: label

    property var strings: []
    property var colors: []
    property int turn: 0
    readonly property int current: turn % Math.max(1, strings.length)

    color: colors[current] ?? Theme.text
    text: strings[current] ?? ""

    Timer {
        interval: 1500
        repeat: true
        running: label.visible && label.strings.length > 1
        onTriggered: ++label.turn
    }
}
