import QtQuick
import Kivo.Controls
import Kivo.Engagement

DailyRewardClaimOverlayBase {
    id: overlay

    component Gift: Card {
        property alias picture: art.path
        property alias text: amount.text

        width: (parent.width - Theme.gap) / 2
        height: 164
        border.color: Theme.gold
        color: Qt.tint(Theme.page, Qt.alpha(Theme.gold, 0.1))

        PrizeRays {
            anchors.centerIn: art
            size: 124
        }
        Picture {
            id: art

            anchors.horizontalCenter: parent.horizontalCenter
            y: 28
            size: 80
        }
        Heading {
            id: amount

            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
            font.pixelSize: Theme.title
        }
    }

    buttonText: "Claim"
    overlayText: "Thanks for playing! Here is today's gift for your club. There will be another tomorrow."
    title: "Daily Rewards"

    AlertFrame {
        Row {
            width: parent.width
            spacing: Theme.gap

            Gift {
                picture: "icons/coins/sack"
                text: overlay.coins + " coins"
            }
            Gift {
                picture: "wheel/wheel"
                text: overlay.spins + " spin"
            }
        }
    }
}
