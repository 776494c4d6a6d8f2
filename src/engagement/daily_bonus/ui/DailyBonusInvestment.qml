import QtQuick
import Kivo.Controls
import Kivo.Engagement

DailyBonusInvestmentBase {
    id: bonus

    width: parent ? parent.width : 0
    implicitHeight: tile.height

    ActionTile {
        id: tile

        actionText: bonus.isBonusWaiting ? "Claim" : ""
        detail: bonus.isBonusWaiting ? "Today's cash is waiting" : "More cash for each day in a row"
        glyph: "redeem"
        text: "Daily Bonus"
        tint: Theme.gold
        onClicked: bonus.onClickClaim()
    }
}
