import QtQuick
import Kivo.Controls
import Kivo.Season

PlayerStatsSceneBase {
    id: scene

    SceneFrame {
        KivoPage {
            anchors.fill: parent

            Panel {
                spacing: Theme.margin

                PlayerAvatarPrefab {
                    width: parent.width
                    card: scene.card
                    showsBanners: false
                }

                PlayerStatsPanel {
                    id: overall

                    objectName: "overallPanel"
                    width: parent.width
                    height: 40

                    LoadablePanel {
                        FigureGrid {
                            figures: overall.figures
                        }
                    }
                }
            }

            Row {
                id: choices

                width: parent.width
                spacing: Theme.gap

                KivoToggle {
                    width: choices.width - 112 - Theme.gap
                    currentIndex: scene.battingSelected ? 0 : 1
                    options: ["Batting", "Bowling"]
                    onSelected: index => scene.onClickView(index === 0)
                }

                KivoDropdown {
                    objectName: "year"
                    width: 112
                    currentIndex: scene.yearSelected
                    options: scene.years
                    onSelected: index => scene.onYearChanged(index)
                }
            }

            PlayerStatsPanel {
                id: view

                objectName: "viewPanel"
                width: parent.width
                height: Math.max(160, details.height)

                LoadablePanel {
                    Column {
                        id: details

                        width: parent.width
                        spacing: Theme.gap

                        Panel {
                            FigureGrid {
                                figures: view.figures
                            }
                        }

                        KivoBarGraphPrefab {
                            graph: view.graph
                        }

                        LoadStates {
                            width: parent.width
                            height: 200
                            errorGlyph: "bar_chart"
                            errorText: "No matches yet. They will be charted here as they are played."
                            hasFailed: true
                            visible: view.graph.bars.length === 0
                        }
                    }
                }
            }
        }
    }
}
