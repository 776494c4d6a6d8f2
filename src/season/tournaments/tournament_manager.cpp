/*
 * Moves the two current tournaments along, takes entries and pays rewards. advance puts a
 * tournament in place, enter marks it and claimRewards settles it, after which a later advance can
 * replace it. The weekend points link the two kinds: daily rewards raise them, and entering the
 * weekend tournament spends them. Creating, entering and claiming all set the flag that asks for a
 * save.
 */
#include "season/tournaments/tournament_manager.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/money/bank.h"
#include "core/money/coin_manager.h"
#include "core/saves/save_game_checkpoint.h"
#include "engagement/analytics/kivo_analytics.h"
#include "foundation/archive/archive.h"
#include "foundation/saturate.h"

#include <utility>

namespace kivo {

void TournamentManager::setWeekendQualificationPoints(int points) {
    m_previousPoints = std::exchange(m_points, points);
}

const std::shared_ptr<Tournament>& TournamentManager::advance(TournamentKind kind, DateTime now) {
    auto& current = kind == TournamentKind::DAILY ? dailyTournament : weekendTournament;
    if (!current) {
        current = std::make_shared<Tournament>(kind, Tournament::getNextTournamentEndTime(kind, now));
        SaveGameCheckpoint::yesPleaseSave = true;
    } else if (current->hasEnded(now) && current->areRewardsClaimedIfEligible()) {
        const TournamentConfig& config = TournamentConfig::of(kind);
        // Counts from the old end and not from now, so the schedule keeps its rhythm. After an
        // absence each tick moves on by one: from an end at 00:00 on the 4th, it takes three ticks
        // at 15:30 on the 6th to reach the end on the 7th.
        current = std::make_shared<Tournament>(kind, current->endTime + config.period);
        KivoAnalytics::logEvent(config.endEvent);
        SaveGameCheckpoint::yesPleaseSave = true;
    }
    return current;
}

bool TournamentManager::isQualifiedFor(const Tournament& tournament) const {
    // Entry has already spent the points, so without the first test an entered weekend tournament
    // would no longer count as open to the user.
    return tournament.userHasEntered || m_points >= tournament.config().pointsToQualify;
}

void TournamentManager::enter(Tournament& tournament) {
    if (tournament.userHasEntered || !isQualifiedFor(tournament)) {
        return;
    }
    tournament.userHasEntered = true;
    if (tournament.kind == TournamentKind::WEEKEND) {
        setWeekendQualificationPoints(0);
    }
    KivoAnalytics::logEvent(tournament.config().joinEvent);
    SaveGameCheckpoint::yesPleaseSave = true;
}

TournamentReward TournamentManager::claimRewards(Tournament& tournament) {
    // Also true when no round was played; rewardsClaimed then stays false.
    if (tournament.areRewardsClaimedIfEligible()) {
        return {};
    }
    tournament.rewardsClaimed = true;
    const TournamentReward reward = tournament.getTournamentRewardEarned();
    Game& game = GameManager::game();
    if (reward.coins != 0) {
        game.coinManager->addCoins(reward.coins);
    }
    game.bank->processPrizeMoneyIncome(reward.money);
    // Runs even for a reward without points. The previous and current values are then equal, so no
    // older change is left to count.
    setWeekendQualificationPoints(saturatingAdd(m_points, reward.qualificationPoints));
    SaveGameCheckpoint::yesPleaseSave = true;
    return reward;
}

void TournamentManager::savedFields(Archive& archive) {
    archive.field("dailyTournament", dailyTournament);
    archive.field("weekendTournament", weekendTournament);
    archive.field("weekendQualificationPoints", m_points);
    archive.field("previousWeekendQualificationPoints", m_previousPoints);
}

} // namespace kivo
