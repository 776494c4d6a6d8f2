/*
 * Fills the leaderboard screen with the career's club and points, and its card with a rank from
 * the server. The card submits the score to this week's table and takes the rank from the reply.
 */
#include "engagement/leaderboards/ui/leaderboard_scene.h"

#include "core/career/game.h"
#include "engagement/services/leaderboard_manager.h"
#include "engagement/services/remote_settings_manager.h"

#include <QPointer>

namespace kivo {

void LeaderboardScene::onStart() {
    club = ClubLook::of(*playerTeam());
    points = game().points;
}

void LeaderboardPrefab::onStart() {
    // A reply can come after the card is gone. The QPointer is null by then, so the reply is
    // dropped.
    const auto onRank = [card = QPointer(this)](int userRank, int playerCount) {
        if (card) {
            card->rank = userRank;
            card->count = playerCount;
            card->isAvailable = true;
            emit card->changed();
        }
    };
    const Action onFailure = [card = QPointer(this)] {
        if (card) {
            card->hasFailed = true;
            emit card->changed();
        }
    };
    LeaderboardManager::submitScore(onRank, onFailure, RemoteSettingsManager::get().submitScoreThisWeekURI);
}

} // namespace kivo
