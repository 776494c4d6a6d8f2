import QtQuick
import Kivo.Controls

// A button with a glyph alone. Its `text` is the tooltip.
TapArea {
    id: button

    property alias glyph: icon.name
    property alias glyphColor: icon.color
    property alias glyphSize: icon.size
    property color color: Theme.border
    // No face until it is pointed at.
    property bool flat: false
    property real inset: 0

    tooltip: text

    RoundedRectangle {
        anchors.fill: parent
        anchors.margins: button.inset
        color: button.shade(button.color)
        radius: 10
        visible: !button.flat || button.hovered || button.down
    }

    Icon {
        id: icon

        anchors.centerIn: parent
    }
}
