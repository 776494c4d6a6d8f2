/*
 * Fetches the score tables and submits the career's own score, both as jobs on the ticker. Replies
 * are parsed inside the success action on purpose: an `UnreadableReply` thrown there makes the
 * request count as failed, so the caller gets its failure action and not half a result. A
 * submission collects its values at once and is sent after a short wait.
 */
#include "engagement/services/leaderboard_manager.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/saves/rando_shit_app_state_entity.h"
#include "core/team/team.h"
#include "engagement/services/network.h"
#include "foundation/log.h"
#include "platform/text.h"
#include "shell/start/device_state.h"
#include "shell/ticker/forty_two_prefab.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kivo {
namespace {

constexpr double SECONDS_BEFORE_SUBMITTING = 1;

std::vector<LeaderboardItem> leaderboardItemsIn(const QString& reply) {
    logging::info("Leaderboard Top Response: " + reply.left(200).toStdString());
    const QJsonDocument document = QJsonDocument::fromJson(reply.toUtf8());
    // An empty array is a valid reply and gives an empty list. Text that is not JSON, or JSON with
    // another root, fails the request.
    if (!document.isArray()) {
        throw UnreadableReply(reply);
    }
    std::vector<LeaderboardItem> items;
    for (const auto& value : document.array()) {
        // One entry that is not an object rejects the whole list; no partial table is shown.
        if (!value.isObject()) {
            throw UnreadableReply(reply);
        }
        const QJsonObject entry = value.toObject();
        // Qt's conversions do not fail: a missing name becomes an empty string, and a `reputation`
        // that is missing or sent as text, such as "12" in quotes, becomes 0.
        items.push_back({.id = entry["id"].toString(),
                         .team_name = entry["team_name"].toString(),
                         .player_name = entry["player_name"].toString(),
                         .reputation = entry["reputation"].toInt()});
    }
    return items;
}

} // namespace

LeaderboardItem LeaderboardItem::ofCareerInPlay() {
    const Game& game = GameManager::game();
    return {.id = qs(game.leaderboardID),
            .team_name = qs(game.playerTeam()->name),
            .player_name = qs(deviceState().playerName),
            .reputation = game.points};
}

void LeaderboardManager::getTopScores(OnScores successAction, Action failureAction, const QString& scoresURI) {
    const auto onReply = [onScores = std::move(successAction)](const QString& reply) {
        onScores(leaderboardItemsIn(reply));
    };
    FortyTwoPrefab::get().jobs.start(
        Network::processWebGetRequest(scoresURI, "top_scores", onReply, std::move(failureAction)));
}

void LeaderboardManager::submitScore(OnRank successAction, Action failureAction, const QString& submitScoresURI) {
    const LeaderboardItem own = LeaderboardItem::ofCareerInPlay();
    // The form is filled here and not in the delayed job, since another career could be in play by
    // then.
    const Form form = Network::getNewForm() + Form{{"id", own.id},
                                                   {"money", QString::number(GameManager::game().bankBalance())},
                                                   {"player_name", own.player_name},
                                                   {"team_name", own.team_name},
                                                   {"reputation", QString::number(own.reputation)}};
    const auto onReply = [onRank = std::move(successAction)](const QString& reply) {
        logging::info(reply.isEmpty() ? "Empty leaderboard response" : "Response: " + reply.left(200).toStdString());
        // "12 340" means rank 12 of 340 players. With an empty reply or a single word, a section
        // is empty, `parseInt` throws and the failure action runs.
        onRank(Network::parseInt(reply.section(' ', 0, 0)), Network::parseInt(reply.section(' ', 1, 1)));
    };
    // `[=]` copies the address and the form into the job. They must be copies, because
    // `submitScoresURI` is a reference that may be gone when the job runs.
    FortyTwoPrefab::get().jobs.after(SECONDS_BEFORE_SUBMITTING, [=, onFailure = std::move(failureAction)] {
        FortyTwoPrefab::get().jobs.start(
            Network::processWebPostRequest(submitScoresURI, "submit_score", form, onReply, onFailure));
    });
}

} // namespace kivo
