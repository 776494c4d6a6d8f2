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

    RoundedFace {
        color: button.shade(button.color)
        corner: 10
        inset: button.inset
        visible: !button.flat || button.hovered || button.down
    }

    Icon {
        id: icon

        anchors.centerIn: parent
    }
}
