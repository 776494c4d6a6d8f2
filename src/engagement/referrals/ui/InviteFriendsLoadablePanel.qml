import QtQuick
import Kivo.Controls
import Kivo.Engagement

// The rewards hang on a track that fills from the top as friends join.
InviteFriendsLoadablePanelBase {
    id: panel

    readonly property real step: (height - count.height) / 4

    Tween {
        id: reached

        value: panel.isShowingData ? panel.progress : 0
        time: 1000
    }
    OnlinePanelWait {
        picture: "icons/coins/pile_med"
        steps: ["Opening the gates...", "Counting your friends...", "Adding up your rewards..."]
        tip: "There are rewards for 1, 2, 5 and 10 friends. You can share your link while we count."
    }
    LoadablePanel {
        isLoading: false

        Heading {
            id: count

            height: 32
            leftPadding: 4
            text: "Friends invited: " + panel.numFriendsInvited
        }
        RoundedRectangle {
            x: 15
            y: count.height
            width: 6
            height: 3.5 * panel.step
            color: Theme.border
            radius: 3

            RoundedRectangle {
                width: parent.width
                // The first reward is only half a step from the top.
                height: panel.step * Math.max(2 * reached.current, 4 * reached.current - 0.5)
                color: Theme.levelOn
                radius: parent.radius
            }
        }
        Column {
            y: count.height

            Repeater {
                model: panel.rewards

                InviteFriendsRewardPrefab {
                    width: panel.width
                    height: panel.step
                    isReached: 4 * reached.current >= index + 0.999
                    onClaimed: panel.onClickClaim(index)
                }
            }
        }
    }
}
