import QtQuick
import Kivo.Controls
import Kivo.Season

CalendarSceneBase {
    id: scene

    SceneFrame {
        KivoToggle {
            id: tabs

            currentIndex: scene.showsSeasons ? 1 : 0
            options: [scene.year, "Seasons"]
            onSelected: index => index === 0 ? scene.onClickLoadCalendar() : scene.onClickLoadSeasons()
        }

        KivoList {
            anchors { fill: parent; topMargin: tabs.height + Theme.gap }
            model: scene.fixtures
            startRow: scene.fixtureInView
            visible: !scene.showsSeasons
            delegate: MatchDayCalendarItemPrefab {
                onClicked: scene.onClickFixture(index)
            }
        }

        KivoList {
            anchors { fill: parent; topMargin: tabs.height + Theme.gap }
            model: scene.seasons
            startRow: scene.seasonInView
            visible: scene.showsSeasons
            delegate: SeasonViewItemPrefab {
                onOpened: scene.onClickSeason(index)
            }
        }
    }
}
