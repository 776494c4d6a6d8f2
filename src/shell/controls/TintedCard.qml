import QtQuick
import Kivo.Controls

// A card washed from the left with a colour, such as a club's, and from the right with another if one is given.
Card {
    id: card

    property color tint: Theme.accent
    property color rightTint: Theme.card

    function wash(color: color): color {
        return Qt.tint(Theme.card, Qt.rgba(color.r, color.g, color.b, 0.38))
    }

    gradient: Gradient {
        orientation: Gradient.Horizontal

        GradientStop { position: 0; color: card.wash(card.tint) }
        GradientStop { position: Qt.colorEqual(card.rightTint, Theme.card) ? 0.9 : 0.5; color: Theme.card }
        GradientStop { position: 1; color: card.wash(card.rightTint) }
    }
}
