import QtQuick
import Kivo.Controls
import Kivo.Season

// The two clubs of a fixture; a tap on one opens its squad. `teams` is a `PreviewTeams`.
TintedCard {
    id: card

    required property var teams

    component Side: TapArea {
        id: button

        required property var side

        width: parent.width / 2 - 8
        height: column.height
        opacity: down ? 0.6 : 1
        text: side.club.name
        onClicked: side.openLineup()

        Column {
            id: column

            width: parent.width
            bottomPadding: Theme.margin
            spacing: 6
            topPadding: Theme.margin

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                path: button.side.club.logo
                size: 68
            }

            Heading {
                x: 6
                width: parent.width - 12
                height: 18
                fontSizeMode: Text.HorizontalFit
                horizontalAlignment: Text.AlignHCenter
                minimumPixelSize: Theme.small
                text: button.text
            }

            FormPrefab {
                anchors.horizontalCenter: parent.horizontalCenter
                results: button.side.form
                visible: button.side.form.length > 0
            }
        }
    }

    width: parent ? parent.width : 0
    implicitHeight: home.height
    rightTint: teams.away.club.color
    tint: teams.home.club.color

    Side {
        id: home

        objectName: "homeClub"
        side: card.teams.home
    }

    Heading {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 34
        color: Theme.secondaryText
        font.pixelSize: Theme.title
        text: "vs"
    }

    Side {
        objectName: "awayClub"
        anchors.right: parent.right
        side: card.teams.away
    }
}
