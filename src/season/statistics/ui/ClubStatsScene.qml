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
            font.pixelSize: 26
        }

        Caption {
            id: caption

            anchors.horizontalCenter: parent.horizontalCenter
        }
    }

    component Record: Card {
        property alias picture: icon.path
        property alias label: caption.text
        property alias holder: name.text

        width: parent.width
        height: 72

        Picture {
            id: icon

            x: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            size: 44
        }

        Column {
            anchors { left: icon.right; right: parent.right; margins: Theme.margin; verticalCenter: parent.verticalCenter }
            spacing: 2

            Caption { id: caption }
            Heading { id: name; width: parent.width }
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
                size: 112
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
                    }

                    Record { picture: "icons/bat"; label: "Highest score"; holder: history.highScoreText }
                    Record { picture: "icons/bowl"; label: "Best figures"; holder: history.bestFiguresText }
                }
            }
        }
    }
}
