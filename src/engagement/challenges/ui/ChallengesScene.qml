import QtQuick
import Kivo.Controls
import Kivo.Engagement

ChallengesSceneBase {
    id: scene

    SceneFrame {
        showsBalances: true

        TintedCard {
            id: score

            width: parent.width
            height: 84
            tint: Theme.orange

            Picture {
                id: star

                anchors { left: parent.left; margins: Theme.margin; verticalCenter: parent.verticalCenter }
                path: "effects/star"
                size: 48
            }
            Column {
                anchors { left: star.right; right: rank.left; margins: 10; verticalCenter: parent.verticalCenter }

                SectionLabel {
                    color: Theme.text
                    text: "Your points"
                }
                Heading {
                    width: parent.width
                    font.pixelSize: Theme.huge
                    fontSizeMode: Text.HorizontalFit
                    text: Career.formatNumber(Math.round(points.current))

                    Tween {
                        id: points

                        value: scene.points
                        first: 0
                        time: 500
                    }
                }
            }
            LeaderboardPrefab {
                id: rank

                anchors { right: parent.right; top: parent.top; bottom: parent.bottom; margins: Theme.gap }
                width: 132
            }
        }
        TimedList {
            anchors { fill: parent; topMargin: score.height }
            canRefresh: false
            countdown: scene.countdown
            label: "New challenges in"

            KivoList {
                anchors { fill: parent; topMargin: -Theme.gap }
                emptyText: "There are no challenges today."
                model: scene.rows
                delegate: ChallengePrefab {
                    width: ListView.view.width
                    height: Math.max(102, Math.min(120, (ListView.view.height - 3 * Theme.gap) / 4))
                    onClaimed: {
                        celebration.play()
                        scene.onClickClaim(index)
                    }
                }
            }
        }
    }
    Celebration {
        id: celebration
    }
}
