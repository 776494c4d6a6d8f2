import QtQuick
import Kivo.Controls
import Kivo.MatchDay

OneClickBowlingSelectionOverlayBase {
    id: overlay

    AlertFrame {
        acknowledgeButton.primary: false

        Column {
            width: parent.width
            spacing: 6

            Repeater {
                model: overlay.bowlers

                TapCard {
                    id: choice

                    required property int index
                    required property var modelData

                    objectName: "bowler"
                    width: parent.width
                    height: 64
                    color: Theme.page
                    text: modelData.card.playerName
                    onClicked: overlay.onClickSelectBowler(index)

                    CustomAvatarPrefab {
                        x: 8
                        y: 8
                        look: choice.modelData.card.avatar
                        size: 48
                    }

                    Column {
                        anchors { left: parent.left; leftMargin: 64; right: rating.left }
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 1

                        Heading { width: parent.width; font.pixelSize: Theme.body; text: choice.text }
                        Caption { width: parent.width; font.pixelSize: Theme.caption; text: choice.modelData.card.bowlerType }
                        KivoText { width: parent.width; font.pixelSize: Theme.caption; text: choice.modelData.oversLeftFigures }
                    }

                    PlayerRating {
                        id: rating

                        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                        card: choice.modelData.card
                    }
                }
            }
        }
    }
}
