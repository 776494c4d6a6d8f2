import QtQuick
import QtQuick.Layouts
import Kivo.Controls

// A wide card that is one button: a glyph or a picture, its `text`, a `detail` line, and below them what is put in it.
// It ends in `actionText`, or in a chevron without one.
TapCard {
    id: tile

    default property alias content: lines.data
    property alias glyph: badge.glyph
    property alias picture: badge.picture
    property alias tint: badge.tint
    property alias detail: caption.text
    property alias actionText: action.text

    width: parent ? parent.width : 0
    implicitHeight: row.implicitHeight + 2 * Theme.margin

    RowLayout {
        id: row

        anchors { fill: parent; margins: Theme.margin }
        spacing: Theme.margin

        GlyphBadge {
            id: badge

            size: 52
        }

        Column {
            id: lines

            Layout.fillWidth: true
            spacing: 2

            Heading {
                width: parent.width
                text: tile.text
            }

            Note {
                id: caption

                width: parent.width
                visible: text !== ""
            }
        }

        RoundedRectangle {
            implicitWidth: Math.max(68, action.width + 24)
            implicitHeight: 36
            color: tile.shade(Theme.accent)
            radius: 10
            visible: action.text !== ""

            Heading {
                id: action

                anchors.centerIn: parent
                font.pixelSize: Theme.body
            }
        }

        Icon {
            color: Theme.secondaryText
            name: "chevron_right"
            visible: action.text === "" && tile.enabled
        }
    }
}
