import QtQuick
import Kivo.Controls
import Kivo.Season

ClubStatsSceneBase {
    id: scene

    component Count: Column {
        property alias label: caption.text
        property alias number: count.number
        property alias color: count.color

        width: parent.width / 4

        FormattedIntTextPrefab {
            id: count

            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: Theme.huge
        }

        Caption {
            id: caption

            anchors.horizontalCenter: parent.horizontalCenter
        }
    }

    SceneFrame {
        Panel {
            id: crest

            color: Qt.tint(Theme.card, Qt.alpha(scene.club.color, 0.2))
            padding: 20
            spacing: 4

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                path: scene.club.logo
                size: Math.min(160, scene.height - 560)
            }

            Paragraph {
                width: parent.width
                color: Theme.text
                font.bold: true
                font.pixelSize: Theme.title
                text: scene.club.name
            }

            Paragraph {
                width: parent.width
                font.pixelSize: Theme.body
                text: "League record since " + scene.startingYear
            }
        }

        ClubBaseStatsLoadablePanel {
            id: history

            anchors { fill: parent; topMargin: crest.height + Theme.gap }

            LoadablePanel {
                KivoPage {
                    anchors.fill: parent

                    Panel {
                        Row {
                            width: parent.width

                            Count { label: "Played"; number: history.matchesPlayed }
                            Count { label: "Won"; number: history.matchesWon; color: Theme.green }
                            Count { label: "Lost"; number: history.matchesLost; color: Theme.lightRed }
                            Count { label: "Tied"; number: history.matchesTied }
                        }

                        FillBar {
                            width: parent.width
                            fill: history.matchesWon / Math.max(1, history.matchesPlayed)
                            fillColor: Theme.green
                        }
                    }

                    ClubRecordCard {
                        face: history.bestBatter
                        holder: history.highScoreText
                        isSet: history.matchesPlayed > 0
                        label: "Highest score"
                        picture: "icons/bat"
                    }

                    ClubRecordCard {
                        face: history.bestBowler
                        holder: history.bestFiguresText
                        isSet: history.matchesPlayed > 0
                        label: "Best figures"
                        picture: "icons/bowl"
                    }
                }
            }
        }
    }
}
