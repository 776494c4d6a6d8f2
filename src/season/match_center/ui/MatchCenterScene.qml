import QtQuick
import Kivo.Controls
import Kivo.Season

MatchCenterSceneBase {
    id: scene

    SceneFrame {
        showsBalances: true

        KivoPage {
            id: page

            anchors.fill: parent

            Panel {
                spacing: Theme.margin

                ValueRow {
                    label: scene.competition
                    value: scene.round
                }

                PreviewTeamsPrefab {
                    id: teams

                    teams: scene.teams
                    visible: scene.hasFixture
                }

                // It takes the room that the legends will need.
                CountryMap {
                    anchors.horizontalCenter: parent.horizontalCenter
                    place: scene.venue
                    size: Math.min(parent.width, page.height - teams.height - tournaments.height - 140)
                    visible: scene.hasFixture && !legends.active
                }

                Paragraph {
                    width: parent.width
                    text: "Every match of the season has been played."
                    visible: !scene.hasFixture
                }

                SButton {
                    objectName: "playLeague"
                    width: parent.width
                    height: 48
                    primary: true
                    text: scene.hasFixture ? "Play" : "Finish Season"
                    onClicked: scene.onClickPlayLeague()
                }
            }

            ViewTournamentsPrefab {
                id: tournaments

                matchesPlayed: scene.matchesPlayed
                matchesToUnlock: scene.matchesToUnlockTournaments
            }

            Loader {
                id: legends

                width: parent.width
                active: scene.matchesPlayed >= scene.matchesToUnlockLegends
                sourceComponent: MatchCenterLegendsPrefab {}
            }
        }
    }
}
