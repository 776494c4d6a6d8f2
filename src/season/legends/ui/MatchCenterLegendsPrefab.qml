import QtQuick
import Kivo.Controls
import Kivo.Season

MatchCenterLegendsPrefabBase {
    id: tile

    implicitHeight: content.height + 2 * Theme.margin

    Card {
        anchors.fill: parent
    }

    LoadStates {
        anchors.fill: parent
        hasFailed: tile.hasFailed
        isLoading: tile.isLoading

        Column {
            id: content

            x: Theme.margin
            y: Theme.margin
            width: tile.width - 2 * Theme.margin
            spacing: Theme.gap

            CompetitionHeading {
                picture: tile.flag
                text: tile.matchDescriptionBlurb
                title: "Legends"
            }

            ValueRow {
                label: tile.timer || "You beat the legends!"

                CoinAmount { number: tile.rewardCoins; startAt: tile.rewardCoins }
            }

            SButton {
                objectName: "playLegends"
                width: parent.width
                enabled: tile.isButtonEnabled
                primary: tile.timer === ""
                text: tile.buttonText
                onClicked: tile.onClickButton()
            }
        }
    }
}
