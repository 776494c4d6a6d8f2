import QtQuick
import Kivo.Controls

MainMenuBlob {
    id: tile

    property alias glyph: badge.glyph
    property alias tint: badge.tint
    property alias detail: caption.text

    Column {
        anchors { left: parent.left; leftMargin: Theme.margin; verticalCenter: parent.verticalCenter }

        GlyphBadge {
            id: badge

            size: Math.min(34, tile.height - 50)
        }

        Heading {
            topPadding: 4
            text: tile.text
        }

        Caption {
            id: caption
        }
    }
}
