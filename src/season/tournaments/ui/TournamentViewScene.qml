import QtQuick
import Kivo.Controls
import Kivo.Season

TournamentViewSceneBase {
    id: scene

    SceneFrame {
        showsBalances: true

        Panel {
            id: heading

            TournamentHeading {
                look: scene.look
            }

            Item {
                width: parent.width
                height: 20

                TournamentTimer {
                    anchors.centerIn: parent
                    text: scene.timer
                }

                Tag {
                    anchors.centerIn: parent
                    color: Theme.negative
                    text: "Tournament ended"
                    visible: scene.hasEnded
                }
            }
        }

        LoadStates {
            anchors { fill: parent; topMargin: heading.height + Theme.gap }
            hasFailed: scene.hasFailed
            isLoading: scene.isLoading

            KivoList {
                anchors { fill: parent; bottomMargin: scene.hasEnded ? end.height + Theme.gap : 0 }
                model: scene.rounds
                startRow: scene.latestRound
                delegate: TournamentRoundPrefab {
                    onOpened: scene.onClickRound(index)
                }
            }

            TournamentEndPrefab {
                id: end

                anchors.bottom: parent.bottom
                canClaim: scene.canClaim
                reward: scene.rewardEarned
                visible: scene.hasEnded
                onClaimed: scene.onClickClaim()
            }
        }
    }
}
