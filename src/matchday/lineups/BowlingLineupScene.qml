import QtQuick
import Kivo.Controls
import Kivo.MatchDay

BowlingLineupSceneBase {
    id: scene

    SceneFrame {
        Panel {
            id: summary

            ValueRow {
                label: "Overs planned"
                value: scene.oversPlanned + " / " + scene.plan.length
            }

            Row {
                spacing: 2

                Repeater {
                    model: scene.plan.length

                    RoundedRectangle {
                        required property int index

                        width: (summary.width - 2 * summary.padding + 2) / scene.plan.length - 2
                        height: 10
                        color: index < scene.oversFixed ? Theme.secondaryText : scene.plan[index] ? Theme.levelOn : Theme.levelOff
                        radius: 2
                    }
                }
            }

            Row {
                width: parent.width
                spacing: Theme.gap

                SButton {
                    width: (parent.width - Theme.gap) / 2
                    text: "Clear"
                    onClicked: scene.onClickClearLineup()
                }

                SButton {
                    width: (parent.width - Theme.gap) / 2
                    primary: true
                    text: "Auto Select"
                    onClicked: scene.onClickAutoSelectLineup()
                }
            }
        }

        KivoList {
            anchors { fill: parent; topMargin: summary.height + Theme.gap }
            emptyText: "The squad has no players."
            model: scene.rows
            delegate: RosterItem {
                id: item

                required property int index
                required property var row

                width: ListView.view.width
                card: row.card
                onClicked: scene.onClickPlayer(index)

                Repeater {
                    model: item.row.overs

                    SButton {
                        required property int modelData

                        objectName: "over" + modelData
                        width: 66
                        color: Theme.positive
                        enabled: modelData > scene.oversFixed
                        glyph: enabled ? "close" : "check"
                        inset: 4
                        text: modelData
                        tooltip: "Clear over " + modelData
                        onClicked: scene.onClickClearOver(modelData)
                    }
                }

                SButton {
                    font.pixelSize: Theme.body
                    glyph: "add"
                    inset: 4
                    text: "Add Over"
                    visible: item.row.canAddOver
                    onClicked: scene.onClickAddOver(item.index)
                }
            }
        }
    }
}
