import QtQuick
import Kivo.Controls
import Kivo.Engagement

AdsInvestmentBase {
    id: advert

    width: parent ? parent.width : 0
    implicitHeight: tile.height

    ActionTile {
        id: tile

        actionText: enabled ? "Watch" : ""
        detail: advert.availability === AdsInvestmentBase.COOLING_DOWN ? advert.timer
              : advert.availability === AdsInvestmentBase.UNAVAILABLE ? "No advert is available now" : ""
        enabled: advert.availability === AdsInvestmentBase.READY
        glyph: advert.availability === AdsInvestmentBase.COOLING_DOWN ? "hourglass_top" : "ondemand_video"
        opacity: 1
        text: "Watch an advert"
        tint: enabled ? Theme.lightRed : Theme.secondaryText
        onClicked: advert.onClickClaim()

        Row {
            spacing: 6
            visible: tile.detail === ""

            CoinAmount {
                number: advert.coinsToAward
            }
            Caption {
                anchors.verticalCenter: parent.verticalCenter
                text: "each, " + advert.advertsLeft + " to go"
                visible: tile.enabled
            }
            LoadingBar {
                anchors.verticalCenter: parent.verticalCenter
                width: 80
                visible: advert.availability === AdsInvestmentBase.LOADING
            }
        }
    }
}
