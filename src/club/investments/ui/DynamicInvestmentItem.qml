import QtQuick
import Kivo.Controls
import Kivo.Club

DynamicInvestmentItemBase {
    id: social

    width: parent ? parent.width : 0
    implicitHeight: tile.height
    visible: descText !== ""

    ActionTile {
        id: tile

        actionText: reward.visible ? "Go" : ""
        detail: reward.visible ? "" : "Earn rewards when they join"
        glyph: social.glyph
        text: social.descText
        tint: Theme.blue
        onClicked: social.onClick()

        MoneyTextPrefab {
            id: reward

            number: social.inGameMoney
            visible: social.inGameMoney > 0
        }
    }
}
