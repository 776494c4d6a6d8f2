import QtQuick
import Kivo.Controls
import Kivo.MatchDay

BattingViewSceneBase {
    id: scene

    GamePlayFrame {
        lineupButton.text: "Batting order"
        lineupButton.onClicked: Navigation.loadBattingLineup()

        Row {
            width: parent.width
            spacing: Theme.gap

            BatterAvatarPrefab {
                width: (parent.width - Theme.gap) / 2
                batter: scene.batsman1
                onClicked: scene.onClickStriker()

                AggressionPrefab {
                    level: scene.bat1Aggression
                    text: scene.getAggressionName(level)
                    onSliderChanged: value => scene.setAggression(1, value)
                }
            }

            BatterAvatarPrefab {
                width: (parent.width - Theme.gap) / 2
                batter: scene.batsman2
                onClicked: scene.onClickStriker()

                AggressionPrefab {
                    level: scene.bat2Aggression
                    text: scene.getAggressionName(level)
                    onSliderChanged: value => scene.setAggression(2, value)
                }
            }
        }
    }
}
