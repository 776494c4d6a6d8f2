import QtQuick
import QtQuick.Layouts
import Kivo.Controls
import Kivo.Engagement

RewardedVideoPopupBase {
    id: offer

    width: parent ? parent.width : 0
    height: 48
    visible: isOffered

    TintedCard {
        anchors.fill: parent
        tint: Qt.darker(Theme.gold, 1.6)
    }
    RowLayout {
        anchors { fill: parent; leftMargin: Theme.margin }
        spacing: 0

        CoinAmount {
            number: offer.coinsToAward
            size: Theme.title
        }
        KivoText {
            Layout.fillWidth: true
            leftPadding: Theme.gap
            text: offer.hasFailed ? "No advert is available now" : "Free coin for an advert"
        }
        LoadingBar {
            implicitWidth: 64
            visible: !offer.isReady && !offer.hasFailed
        }
        SButton {
            font.pixelSize: Theme.body
            inset: 5
            primary: true
            text: "Watch"
            visible: offer.isReady
            onClicked: offer.onClickWatch()
        }
        IconButton {
            flat: true
            glyph: "close"
            glyphColor: Theme.secondaryText
            inset: 4
            text: "Close offer"
            onClicked: offer.onClickClose()
        }
    }
}
