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

            KivoPage {
                anchors.fill: parent

                Repeater {
                    model: scene.rounds

                    TournamentRoundPrefab {
                        onOpened: scene.onClickRound(index)
                    }
                }

                Panel {
                    spacing: Theme.margin
                    visible: scene.hasEnded

                    Caption {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: scene.canClaim ? "Your reward" : "Nothing left to claim"
                    }

                    TournamentRewardPrefab {
                        anchors.horizontalCenter: parent.horizontalCenter
                        reward: scene.rewardEarned
                        size: Theme.title
                    }

                    SButton {
                        width: parent.width
                        enabled: scene.canClaim
                        primary: true
                        text: "Claim Rewards"
                        onClicked: scene.onClickClaim()
                    }
                }
            }
        }
    }
}
