import QtQuick
import Kivo.Controls
import Kivo.Engagement

WheelOfFortuneInvestmentPrefabBase {
    id: wheel

    width: parent ? parent.width : 0
    implicitHeight: tile.height

    ActionTile {
        id: tile

        actionText: wheel.spinsLeft > 0 ? "Spin" : ""
        detail: wheel.spinsLeft > 1 ? wheel.spinsLeft + " spins left" : wheel.spinsLeft === 1 ? "1 spin left" : "A free spin comes every day"
        picture: "wheel/wheel"
        text: "Wheel of Fortune"
        tint: Theme.purple
        onClicked: wheel.onClick()
    }
}
