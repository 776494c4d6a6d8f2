/*
 * Shows the day's challenges and lets the player claim them. The rows are copies of the manager's
 * challenges, so a change to a challenge shows only after refresh(), which rebuilds the whole list
 * and the points total. The countdown gets refresh() as its callback, and a successful claim calls
 * it directly.
 */
#include "engagement/challenges/ui/challenges_scene.h"

#include "core/career/game.h"
#include "core/exceptions.h"
#include "engagement/analytics/kivo_analytics.h"
#include "engagement/analytics/log_keys.h"
#include "engagement/challenges/daily_challenge_manager.h"
#include "shell/displays/change_popups.h"

namespace kivo {
namespace {

// A kind without a case here throws, and takes the whole refresh with it; getTitle() needs the
// same case.
QString glyphOfChallenge(ChallengeKind kind) {
    switch (kind) {
    case ChallengeKind::PLAY_MATCHES:
        return "sports_cricket";
    case ChallengeKind::WIN_MATCHES:
        return "emoji_events";
    case ChallengeKind::WIN_MATCHES_BY_X_RUNS_Y_WICKETS:
        return "military_tech";
    case ChallengeKind::MARKET_PLAYER:
        return "person_add";
    case ChallengeKind::RELEASE_PLAYERS:
        return "person_remove";
    case ChallengeKind::CONTRACT_RENEWED:
        return "history_edu";
    case ChallengeKind::BUY_TRAINING_PACK:
    case ChallengeKind::TRAINING_FACILITY_UPGRADE:
        return "fitness_center";
    case ChallengeKind::STADIUM_UPGRADE:
        return "stadium";
    }
    throw UnexpectedSwitchCaseException();
}

} // namespace

void ChallengesScene::onStart() {
    refresh();
    m_countdown.follow(*game().dailyChallengeManager, [this] { refresh(); });
}

void ChallengesScene::refresh() {
    std::vector<ChallengeRow> list;
    for (const DailyChallenge& challenge : game().dailyChallengeManager->currentChallenges) {
        list.push_back({.title = qs(challenge.getTitle()),
                        .glyph = glyphOfChallenge(challenge.kind),
                        .rewardMoney = challenge.rewardMoney,
                        .rewardPoints = challenge.rewardPoints,
                        .currentLevel = challenge.currentLevel,
                        .targetLevel = challenge.targetLevel,
                        .isUnlocked = challenge.isUnlocked,
                        .isClaimable = challenge.isClaimable(),
                        .isClaimed = challenge.isClaimed});
    }
    m_rows.setRows(std::move(list));
    points = game().points;
    // Sent after points is set, so that a listener reads the new total.
    emit changed();
}

// The row's index is also the challenge's, since refresh() keeps the manager's order. An index
// outside the list makes at() throw.
void ChallengesScene::onClickClaim(int index) {
    if (game().dailyChallengeManager->currentChallenges.at(index).claim()) {
        BankBalanceChangePrefab::load(0.5);
        // Logged when the reward is claimed, not when the last step is counted.
        KivoAnalytics::logEvent(LogKeys::EVENT_CHALLENGE_COMPLETED);
        refresh();
    }
}

} // namespace kivo
