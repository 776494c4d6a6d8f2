import QtQuick
import Kivo.Controls
import Kivo.Engagement

PromoCodePrefabBase {
    id: promo

    width: parent ? parent.width : 0
    implicitHeight: tile.height

    ActionTile {
        id: tile

        detail: "Redeem one for cash or coins"
        glyph: "confirmation_number"
        text: "Promo Code"
        tint: Theme.green
        onClicked: promo.onClick()
    }
}
