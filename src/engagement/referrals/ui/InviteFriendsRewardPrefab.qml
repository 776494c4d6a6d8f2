import QtQuick
import QtQuick.Layouts
import Kivo.Controls

// One reward, beside its mark on the track. `row` is an `InviteRewardRow`.
Item {
    id: reward

    required property int index
    required property var row
    property bool isReached: false

    signal claimed

    RoundedRectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 36
        height: 36
        color: reward.isReached ? Theme.levelOn : Theme.border
        radius: 18

        Heading {
            anchors.centerIn: parent
            text: reward.row.friends
        }
    }
    Card {
        anchors { fill: parent; leftMargin: 46; topMargin: 4; bottomMargin: 4 }
        border.color: reward.row.isClaimable ? Theme.gold : Theme.border

        RowLayout {
            anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
            spacing: 10

            Picture {
                path: reward.index < 2 ? "icons/coins/cash_2" : "icons/coins/pile_med"
                size: 48
            }
            Column {
                Layout.fillWidth: true
                spacing: 2

                MoneyTextPrefab {
                    font.pixelSize: Theme.subtitle
                    number: reward.row.money
                }
                CoinAmount {
                    number: reward.row.coins
                    visible: number > 0
                }
            }
            SButton {
                font.pixelSize: Theme.body
                primary: true
                text: "Claim"
                visible: reward.row.isClaimable
                onClicked: reward.claimed()
            }
            Tag {
                color: reward.row.isClaimed ? Theme.positive : Theme.portrait
                text: reward.row.isClaimed ? "Claimed" : reward.row.friends + (reward.row.friends === 1 ? " friend" : " friends")
                visible: !reward.row.isClaimable
            }
        }
    }
}
