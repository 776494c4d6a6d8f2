import QtQuick
import Kivo.Controls

// The ring of a `PlayerCard`, or the words that stand in its place.
Row {
    id: rating

    required property var card
    property bool isWanted: true

    RadialSliderPrefab {
        textColors: [Theme.text, Theme.green]
        texts: rating.card.ratingRise > 0 ? [String(value), "+" + rating.card.ratingRise] : [String(value)]
        value: rating.card.rating
        visible: rating.isWanted && value >= 0
    }

    Heading {
        font.pixelSize: Theme.body
        text: rating.card.description
        visible: rating.isWanted && text !== ""
    }
}
