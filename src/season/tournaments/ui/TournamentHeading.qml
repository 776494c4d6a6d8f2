import QtQuick
import Kivo.Controls

// The trophy, name and description of a `TournamentLook`.
Row {
    id: heading

    required property var look

    width: parent.width
    spacing: Theme.margin

    Rectangle {
        id: plinth

        width: 92
        height: 92
        color: Qt.alpha(heading.look.color, 0.16)
        radius: Theme.corner

        Picture {
            anchors.centerIn: parent
            path: heading.look.trophy
            size: 76
        }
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

        Paragraph {
            width: parent.width
            font.pixelSize: Theme.body
            horizontalAlignment: Text.AlignLeft
            lineHeight: 1.15
            text: heading.look.description
        }
    }
}
