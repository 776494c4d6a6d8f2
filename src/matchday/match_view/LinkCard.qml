import QtQuick
import Kivo.Controls

// A glyph and two lines that lead somewhere.
TapCard {
    id: card

    property alias glyph: icon.name
    property alias subText: caption.text

    implicitHeight: 54

    Icon {
        id: icon

        width: 54
        height: parent.height
        color: Theme.highlight
        size: 26
    }

    Column {
        anchors { left: icon.right; leftMargin: 4; right: arrow.left; verticalCenter: parent.verticalCenter }
        spacing: 2

        Heading {
            width: parent.width
            font.pixelSize: Theme.body
            text: card.text
        }

        Caption {
            id: caption

            width: parent.width
            font.pixelSize: Theme.caption
        }
    }

    Icon {
        id: arrow

        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        color: Theme.secondaryText
        name: "chevron_right"
    }
}
