import QtQuick
import Kivo.Controls
import Kivo.Season

StatisticsBase {
    id: scene

    SceneFrame {
        Column {
            id: choices

            width: parent.width
            spacing: Theme.gap

            KivoToggle {
                currentIndex: scene.categorySelected
                options: scene.categories
                onSelected: index => scene.onCategoryChanged(index)
            }

            Row {
                spacing: Theme.gap

                KivoDropdown {
                    objectName: "statistic"
                    width: choices.width - 128 - Theme.gap
                    currentIndex: scene.statsSelected
                    options: scene.statistics
                    onSelected: index => scene.onStatisticChanged(index)
                }

                KivoDropdown {
                    objectName: "season"
                    width: 128
                    currentIndex: scene.seasonSelected
                    options: scene.seasons
                    onSelected: index => scene.onSeasonChanged(index)
                }
            }

            KivoCheckbox {
                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                enabled: !scene.isFilterLocked
                isOn: scene.playerTeamOnlySelected
                text: "My players only"
                onClicked: scene.onClickPlayerTeamOnly()
            }
        }

        StatisticsLoadablePanel {
            anchors { fill: parent; topMargin: choices.height }
        }
    }
}
