import QtQuick
import Kivo.Controls

// Washes the card that it is put in with a club's colour, from the left.
Card {
    id: glow

    property color tint

    anchors.fill: parent
    radius: 16
    gradient: Gradient {
        orientation: Gradient.Horizontal

        GradientStop { position: 0; color: Qt.darker(glow.tint, 1.9) }
        GradientStop { position: 0.95; color: Theme.card }
    }
}
