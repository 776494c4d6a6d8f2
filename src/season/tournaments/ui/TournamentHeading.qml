import QtQuick
import Kivo.Controls

// The trophy, name and description of a `TournamentLook`.
Row {
    id: heading

    required property var look

    width: parent.width
    spacing: Theme.margin

    GlyphBadge {
        id: plinth

        picture: heading.look.trophy
        size: 96
        tint: heading.look.color
    }

    Column {
        anchors.verticalCenter: parent.verticalCenter
        width: heading.width - plinth.width - heading.spacing
        spacing: 4

        Heading {
            width: parent.width
            color: heading.look.color
            font.pixelSize: Theme.title
            text: heading.look.name
        }

        // Each line starts with a bullet, which hangs in the margin when the line wraps.
        Repeater {
            model: heading.look.description.split("\n")

            Note {
                required property string modelData

                width: parent.width
                leftPadding: 12
                text: modelData.slice(2)

                Caption { text: "•" }
            }
        }
    }
}
