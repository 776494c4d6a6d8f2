import QtQuick
import Kivo.Controls
import Kivo.MatchDay

BowlingViewSceneBase {
    id: scene

    GamePlayFrame {
        lineupButton.text: "Bowling plan"
        lineupButton.onClicked: Navigation.loadInMatchBowlingLineup()

        withoutBowler: LinkCard {
            anchors.fill: parent
            glyph: "person_add"
            selected: true
            subText: "Nobody is planned for this over"
            text: "Pick a bowler"
            onClicked: scene.clickNext()
        }

        Row {
            width: parent.width
            spacing: Theme.gap

            BatterAvatarPrefab {
                width: (parent.width - Theme.gap) / 2
                batter: scene.batsman1
                onClicked: scene.onClickStriker()
            }

            BatterAvatarPrefab {
                width: (parent.width - Theme.gap) / 2
                batter: scene.batsman2
                onClicked: scene.onClickStriker()
            }
        }

        LinkCard {
            objectName: "field"
            width: parent.width
            glyph: "scatter_plot"
            subText: scene.field.description
            text: scene.field.name
            onClicked: Navigation.loadFieldingTactics()
        }
    }
}
