import QtQuick
import Kivo.Controls

// The game's button: a label, a glyph or both. The one main action of a screen or card is `primary`.
TapArea {
    id: button

    property bool primary: false
    property string glyph
    property color color: primary ? Theme.accent : Theme.border
    property color textColor: Theme.text
    // Draws it this much smaller on every side; the touch area stays.
    property real inset: 0

    implicitWidth: Math.max(Theme.touch, (glyph ? 26 : 0) + label.implicitWidth + 28 + 2 * inset)
    font.pixelSize: Theme.large

    RoundedFace {
        color: button.shade(button.color)
        corner: 10
        inset: button.inset
    }

    Row {
        anchors.centerIn: parent
        spacing: 6

        Icon {
            height: button.height
            color: button.textColor
            name: button.glyph
            size: 20
            visible: button.glyph !== ""
        }

        KivoText {
            id: label

            width: Math.min(implicitWidth, button.width - 12 - 2 * button.inset - (button.glyph ? 26 : 0))
            height: button.height
            color: button.textColor
            font.bold: true
            font.pixelSize: button.font.pixelSize
            text: button.text
        }
    }
}
