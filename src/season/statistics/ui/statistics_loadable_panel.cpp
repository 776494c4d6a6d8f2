/*
 * Turns the items of one statistic into the rows of a leaderboard. Initialise only stores what to
 * show; onLoadAsync, started by the base panel's loadPanel, fills m_rows, from which onClickRow
 * later takes the player. Initialise has to come before a load, as m_stats starts out null.
 */
#include "season/statistics/ui/statistics_loadable_panel.h"

#include "core/player/player.h"
#include "core/team/team.h"
#include "shell/navigation/navigation.h"

#include <map>

namespace kivo {
namespace {

StatisticsRow statisticsRowFor(const std::shared_ptr<Player>& player) {
    const auto club = player->team();
    return {.playerName = qs(player->name()),
            .clubName = club ? qs(club->name) : "No club",
            .avatar = AvatarLook::of(*player),
            .isUserPlayer = club && club->isUserTeam(),
            .player = player};
}

} // namespace

// Keeps only the address of stats, so that object must outlive the panel's loads.
void StatisticsLoadablePanel::Initialise(const StatsBase& stats, StatsBase::Seasons seasons, bool loadPlayerTeamOnly) {
    m_stats = &stats;
    m_seasons = std::move(seasons);
    m_loadPlayerTeamOnly = loadPlayerTeamOnly;
}

void StatisticsLoadablePanel::onClickRow(int index) {
    Navigation::loadPlayerView(m_rows.at(index).player);
}

Task<> StatisticsLoadablePanel::onLoadAsync() {
    // Empties the model before the first wait, so the previous board's rows are gone while the new
    // ones are built.
    m_rows.setRows({});
    co_await nextFrame();
    const std::vector<StatItem> items = m_stats->getStatItems(m_seasons);
    if (items.empty()) {
        showError();
    }
    co_await nextFrame();

    // A table of single innings names each player many times, so he is looked up only once.
    std::map<const Player*, std::optional<StatisticsRow>> players;
    std::vector<StatisticsRow> listed;
    for (const auto& [player, value] : items) {
        const auto [known, isNew] = players.try_emplace(player.get());
        // A player who is filtered out keeps an empty optional, so his later items are skipped
        // without asking again.
        if (isNew && (!m_loadPlayerTeamOnly || player->wasEverUserTeamPlayer())) {
            known->second = statisticsRowFor(player);
        }
        if (known->second) {
            listed.emplace_back(*known->second).value = qs(value);
        }
    }
    m_rows.setRows(std::move(listed));
    title = qs(m_stats->title).toUpper();
    emit changed();
}

} // namespace kivo
