import QtQuick
import Kivo.Controls

// The cash, coins and qualification points of a `TournamentRewardLook`; those that are 0 are left out.
Row {
    id: prize

    required property var reward
    property int size: Theme.body

    spacing: 10

    MoneyTextPrefab {
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: prize.size
        number: prize.reward.money
        visible: number !== 0
    }

    CoinAmount {
        anchors.verticalCenter: parent.verticalCenter
        number: prize.reward.coins
        size: prize.size
        visible: number !== 0
    }

    Heading {
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.highlight
        font.pixelSize: prize.size
        text: prize.reward.points + " pts"
        visible: prize.reward.points !== 0
    }
}
