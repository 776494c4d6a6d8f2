import QtQuick
import Kivo.Controls

// What one answer would bring. `effect` is an `EventEffectPreview`.
Card {
    id: card

    required property var effect

    implicitHeight: parts.height + 20
    color: Theme.page

    Column {
        id: parts

        anchors.centerIn: parent
        spacing: 6

        SectionLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            text: card.effect.caption
        }
        Repeater {
            model: card.effect.chips

            BannerSinglePrefab {
                required property var modelData

                anchors.horizontalCenter: parts.horizontalCenter
                config: modelData
            }
        }
        MoneyTextPrefab {
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: Theme.subtitle
            number: -card.effect.cost
            visible: number !== 0
        }
        CoinAmount {
            anchors.horizontalCenter: parent.horizontalCenter
            number: card.effect.reputation
            picture: "icons/reputation"
            size: 17
            visible: number !== 0
        }
    }
}
