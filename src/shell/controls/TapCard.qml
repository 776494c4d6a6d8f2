import QtQuick
import Kivo.Controls

// A card that can be tapped. Give it a `text` that names it.
TapArea {
    id: card

    property color color: Theme.card
    property bool selected: false

    RoundedFace {
        border.color: card.selected ? Theme.accent : Theme.border
        border.width: card.selected ? 2 : 1
        color: card.shade(card.color)
        corner: Theme.corner
    }
}
