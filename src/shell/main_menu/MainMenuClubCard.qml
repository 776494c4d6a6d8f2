import QtQuick
import Kivo.Controls
import Kivo.Shell

// The club, its competition and its place. The year opens the seasons, and the place the standings.
Item {
    id: card

    required property MainMenuSceneBase menu

    TintedCard {
        anchors.fill: parent
        radius: 16
        tint: card.menu.clubColor
    }

    Picture {
        id: crest

        anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
        path: card.menu.leagueLogo
        size: Math.min(80, card.height - 16)
    }

    TapArea {
        id: seasons

        objectName: "seasons"
        anchors { left: crest.right; leftMargin: Theme.gap; right: standings.left; top: parent.top; bottom: parent.bottom }
        text: "Seasons"
        onClicked: Navigation.loadSeasons()

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            opacity: seasons.down ? 0.6 : 1
            spacing: 1

            Heading {
                width: parent.width
                height: 26
                font.pixelSize: Theme.title
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.small
                text: card.menu.clubName
            }

            KivoText {
                width: parent.width
                text: card.menu.competition
            }

            Row {
                Caption {
                    text: card.menu.seasonYear
                }

                Icon {
                    color: Theme.secondaryText
                    name: "chevron_right"
                    size: 16
                }
            }
        }
    }

    TapArea {
        id: standings

        objectName: "standings"
        anchors { right: parent.right; rightMargin: 4; top: parent.top; bottom: parent.bottom }
        width: 76
        text: "Standings"
        onClicked: card.menu.loadStandings()

        Column {
            anchors.centerIn: parent
            opacity: standings.down ? 0.6 : 1

            Row {
                anchors.horizontalCenter: parent.horizontalCenter

                Heading {
                    font.pixelSize: Theme.huge
                    text: card.menu.leaguePosition
                }

                Heading {
                    y: 7
                    font.pixelSize: Theme.body
                    text: card.menu.positionSuperScript
                }
            }

            Caption {
                anchors.horizontalCenter: parent.horizontalCenter
                font.pixelSize: Theme.small
                text: standings.text
            }
        }
    }
}
