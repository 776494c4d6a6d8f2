import QtQuick
import Kivo.Controls

// One of three buttons in a row, each of which leads out of the game.
TapCard {
    id: route

    property alias glyph: badge.glyph
    property alias tint: badge.tint

    width: (parent.width - 2 * Theme.gap) / 3
    height: 80
    color: Theme.page

    GlyphBadge {
        id: badge

        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        size: 40
    }
    KivoText {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gap }
        text: route.text
    }
}
