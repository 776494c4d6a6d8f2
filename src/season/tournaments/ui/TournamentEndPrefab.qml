import QtQuick
import Kivo.Controls
import Kivo.Season

// What an ended tournament has earned, and the button that claims it.
Panel {
    id: card

    required property var reward
    property bool canClaim

    signal claimed

    border.color: canClaim ? Theme.gold : Theme.border

    Caption {
        anchors.horizontalCenter: parent.horizontalCenter
        text: card.canClaim ? "Your reward" : "Nothing left to claim"
    }

    TournamentRewardPrefab {
        anchors.horizontalCenter: parent.horizontalCenter
        reward: card.reward
        size: Theme.title
    }

    SButton {
        width: parent.width
        enabled: card.canClaim
        primary: true
        text: "Claim Rewards"
        onClicked: card.claimed()
    }
}
