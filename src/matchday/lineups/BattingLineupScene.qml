import QtQuick
import Kivo.Controls
import Kivo.MatchDay

BattingLineupSceneBase {
    id: scene

    SceneFrame {
        KivoList {
            anchors.fill: parent
            model: scene.rows
            delegate: RosterItem {
                id: item

                required property int index
                required property var row

                width: ListView.view.width
                card: row.batter.player
                color: row.hasComeIn ? Theme.page : Theme.card
                place: index
                onClicked: scene.onClickViewProfile(index)

                BatterRuns {
                    bottomPadding: 2
                    leftPadding: 4
                    rightPadding: Theme.gap
                    topPadding: 6
                    batter: item.row.batter
                    visible: item.row.hasComeIn
                }

                Caption {
                    height: 40
                    color: item.row.batter.isOut ? Theme.lightRed : Theme.green
                    text: item.row.batter.wicketReason
                    visible: item.row.hasComeIn
                }

                RosterButton {
                    enabled: item.row.canMoveUp
                    glyph: "expand_less"
                    playDragSound: true
                    text: "Move up"
                    visible: !item.row.hasComeIn
                    onClicked: scene.swapPlaces(item.index, item.index - 1)
                }

                RosterButton {
                    enabled: item.row.canMoveDown
                    glyph: "expand_more"
                    playDragSound: true
                    text: "Move down"
                    visible: !item.row.hasComeIn
                    onClicked: scene.swapPlaces(item.index, item.index + 1)
                }

                Caption {
                    height: Theme.touch
                    leftPadding: Theme.gap
                    text: item.row.batter.handedness
                    visible: !item.row.hasComeIn
                }
            }
        }
    }
}
