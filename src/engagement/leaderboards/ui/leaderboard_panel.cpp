/*
 * Loads a leaderboard table from two requests, the top scores and the user's own rank, and shows
 * it once both have answered. The replies may come in either order; they meet in one object for
 * each load, and the rows are tried after each reply. Submitting the score is also how the rank is
 * obtained.
 */
#include "engagement/leaderboards/ui/leaderboard_panel.h"

#include "engagement/services/network.h"
#include "engagement/services/remote_settings_manager.h"

namespace kivo {

void LeaderboardPanel::showTable(bool allTime) {
    isAllTime = allTime;
    loadPanel(Network::PANEL_DELAY_SECONDS);
}

Task<> LeaderboardPanel::onLoadAsync() {
    // Replacing the object frees the earlier one, so the callbacks of an older load find their
    // weak pointer expired and do nothing.
    m_replies = std::make_shared<Replies>();
    m_rows.setRows({});

    const std::weak_ptr load = m_replies;
    const auto onScores = [this, load](std::vector<LeaderboardItem> entries) {
        // The panel is touched only after this lock succeeds, since it owns the replies and they
        // expire with it.
        if (const auto replies = load.lock()) {
            replies->leaderboardItems = std::move(entries);
            buildListOnceComplete();
        }
    };
    const auto onRank = [this, load](int rank, int count) {
        if (const auto replies = load.lock()) {
            replies->userRank = rank;
            playerCount = count;
            buildListOnceComplete();
        }
    };
    const Action fail = [this, load] {
        if (!load.expired()) {
            onFailure();
        }
    };
    const RemoteSettingsManager& addresses = RemoteSettingsManager::get();
    LeaderboardManager::getTopScores(onScores, fail,
                                     isAllTime ? addresses.topScoresURI : addresses.topScoresLastWeekURI);
    LeaderboardManager::submitScore(onRank, fail,
                                    isAllTime ? addresses.submitScoreURI : addresses.submitScoreThisWeekURI);
    co_return;
}

void LeaderboardPanel::buildListOnceComplete() {
    // A rank of 0 means that none has come yet.
    if (!m_replies->leaderboardItems || m_replies->userRank == 0) {
        return;
    }
    const LeaderboardItem own = LeaderboardItem::ofCareerInPlay();
    std::vector<LeaderboardRow> list;
    const auto add = [&](int position, const LeaderboardItem& entry) {
        list.push_back({position, entry.team_name, entry.player_name, entry.reputation, entry.id == own.id});
    };
    for (const LeaderboardItem& entry : *m_replies->leaderboardItems) {
        // The user's entry too shows what the server ranked, not the career's newer name and points.
        add(static_cast<int>(list.size()) + 1, entry);
    }
    // With 50 entries, none of them the user's, and a rank of 73, the rows run from 1 to 50 and
    // his own follows as 73.
    if (std::ranges::none_of(list, &LeaderboardRow::isUser)) {
        add(m_replies->userRank, own);
    }
    m_rows.setRows(std::move(list));
    emit changed();
}

void LeaderboardPanel::onFailure() {
    showError();
    // The score is sent a second late, so it can time out after the panel has stopped waiting.
    if (std::exchange(isShowingData, false)) {
        // Reached only if data was on show, a flag that the exchange has just cleared.
        isShowingError = true;
        emit changed();
    }
}

} // namespace kivo
