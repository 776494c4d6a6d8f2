/*
 * Runs the leaderboard screen. The choices are kept per run, outside the scene, and each handler
 * changes one of them and has refresh bring the lists, the selection and the panel into line with
 * it. The handlers rely on the season and category lists that onStart builds before its first
 * refresh.
 */
#include "season/statistics/ui/statistics.h"

#include "core/career/game_manager.h"
#include "engagement/assistant/assistant.h"
#include "platform/engine/per_run.h"
#include "season/seasons/season.h"
#include "season/statistics/ui/statistics_loadable_panel.h"

namespace kivo {
namespace {

// The index of the first entry in the season list; real seasons start at 1.
constexpr int ALL_TIME = 0;

struct StatisticsChoice {
    int season = 1;
    int category = 0;
    int statistic = 0;
    bool playerTeamOnly = true;
};

} // namespace

void Statistics::onStart() {
    for (const auto& season : GameManager::seasons()) {
        // Prepending puts the last season of the career on top, at index 1 once All Time is added.
        seasons.prepend(QString::number(season->year));
    }
    seasons.prepend("All Time");
    for (const StatsBase& statistic : StatsBase::all()) {
        categories.append(qs(statistic.category));
    }
    categories.removeDuplicates();
    refresh();
}

void Statistics::onSeasonChanged(int index) {
    perRun<StatisticsChoice>().season = index;
    refresh();
}

void Statistics::onCategoryChanged(int index) {
    perRun<StatisticsChoice>().category = index;
    // Goes back to the first statistic, since the old index may not exist in the new category.
    // This also does the refresh.
    onStatisticChanged(0);
}

void Statistics::onStatisticChanged(int index) {
    perRun<StatisticsChoice>().statistic = index;
    refresh();
}

void Statistics::onClickPlayerTeamOnly() {
    // Flips what is shown, which refresh has already brought in line with the stored choice.
    perRun<StatisticsChoice>().playerTeamOnly = !playerTeamOnlySelected;
    refresh();
}

void Statistics::refresh() {
    const auto& career = GameManager::seasons();
    auto& choice = perRun<StatisticsChoice>();
    // The choice may have been made in a longer career.
    choice.season = std::min(choice.season, static_cast<int>(career.size()));
    // A career without seasons has capped the choice to 0, so it lands here and never indexes an
    // empty list below.
    isFilterLocked = choice.season == ALL_TIME;
    // All Time forces the filter on. It is stored, so it stays on when a single season is chosen
    // again.
    choice.playerTeamOnly |= isFilterLocked;

    std::vector<const StatsBase*> offered;
    statistics.clear();
    for (const StatsBase& statistic : StatsBase::all()) {
        // The statistic index counts within this category, so the offered list and the titles must
        // grow together.
        if (qs(statistic.category) == categories.at(choice.category)) {
            offered.push_back(&statistic);
            statistics.append(qs(statistic.title));
        }
    }
    seasonSelected = choice.season;
    categorySelected = choice.category;
    statsSelected = choice.statistic;
    playerTeamOnlySelected = choice.playerTeamOnly;
    emit changed();

    auto& panel = *findChild<StatisticsLoadablePanel*>();
    // The season list is newest first and the career oldest first: of 3 seasons, choice 1 is
    // career entry 2 and choice 3 is entry 0. The panel gets its data before it is told to load.
    panel.Initialise(*offered.at(choice.statistic),
                     isFilterLocked ? career : StatsBase::Seasons{career.at(career.size() - choice.season)},
                     choice.playerTeamOnly);
    panel.loadPanel(1.0);
}

std::string Statistics::getAssistantOverlayText() const {
    return std::string(Assistant::STATISTICS);
}

} // namespace kivo
