import QtQuick
import Kivo.Controls
import Kivo.Season

TournamentPrefabBase {
    id: tile

    width: parent.width
    height: card.height

    Panel {
        id: card

        spacing: Theme.margin

        TournamentHeading {
            look: tile.look
        }

        Panel {
            color: Theme.page
            spacing: 2

            SectionLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Top prize · " + tile.look.numRounds + " rounds"
            }

            TournamentRewardPrefab {
                anchors.horizontalCenter: parent.horizontalCenter
                reward: tile.look.topPrize
                size: Theme.title
            }
        }

        Column {
            width: parent.width
            visible: tile.pointsToQualify > 0

            Caption {
                text: "Qualification points"
            }

            SliderWithTextPrefab {
                width: parent.width
                boundsText: tile.points + "/" + tile.pointsToQualify
                fillColor: tile.look.color
                value: tile.pointsToQualify > 0 ? tile.points * 100 / tile.pointsToQualify : 0
            }
        }

        LoadStates {
            width: parent.width
            height: Theme.touch
            hasFailed: tile.hasFailed
            isLoading: tile.isLoading

            TournamentTimer {
                anchors.verticalCenter: parent.verticalCenter
                text: tile.timer
            }

            SButton {
                objectName: tile.isWeekend ? "weekendTournament" : "dailyTournament"
                anchors.right: parent.right
                width: tile.timer === "" ? parent.width : 140
                enabled: tile.canPlay
                primary: true
                text: tile.buttonText
                onClicked: tile.onClick()
            }
        }
    }
}
