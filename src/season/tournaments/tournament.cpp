/*
 * Takes a knock-out from its draw to its reward. getTournamentRounds fills the rounds on demand,
 * and the scorecards set on them decide the rest: hasEnded stops at the first one that is missing
 * or not won, while getTournamentRewardEarned looks for the last one present. Filing scorecards
 * and marking rewards as claimed are left to the callers.
 */
#include "season/tournaments/tournament.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/utils/utils.h"
#include "foundation/archive/archive.h"
#include "generation/teams/team_generator.h"
#include "match/scorecard/scorecard.h"
#include "season/calendar/match_day_calendar_item.h"

namespace kivo {
namespace {

constexpr int FIRST_OPPONENT_LEVEL = 35;
constexpr int LEVELS_PER_ROUND = 5;

} // namespace

DateTime Tournament::getNextTournamentEndTime(TournamentKind kind, DateTime now) {
    using namespace std::chrono;
    // At 15:30 on the 5th the daily end is 00:00 on the 6th; at exactly 00:00 on the 6th it is
    // already 00:00 on the 7th.
    return kind == TournamentKind::DAILY ? floor<days>(now) + days(1) : utils::getDateTimeOfNextDay(now, Monday);
}

const std::vector<std::shared_ptr<TournamentRound>>& Tournament::getTournamentRounds() {
    // Starts after the rounds already there, so a repeated call keeps the opponents drawn before.
    for (int number = static_cast<int>(rounds.size()) + 1; number <= config().getNumRoundsInTournament(); ++number) {
        auto round = std::make_shared<TournamentRound>();
        // Round 1 meets level 35, round 5 level 35 + 5 * 4 = 55.
        round->opponent =
            TeamGenerator::generateRandomTeamForTournament(FIRST_OPPONENT_LEVEL + LEVELS_PER_ROUND * (number - 1));
        round->roundNumber = number;
        round->reward = config().rewards[number - 1];

        auto home = round->opponent;
        auto away = GameManager::game().playerTeam();
        // The user's team is at home in even rounds.
        if (number % 2 == 0) {
            home.swap(away);
        }
        round->calendarItem =
            std::make_shared<MatchDayCalendarItem>(home, away, number, startTime(), config().matchType);
        rounds.push_back(std::move(round));
    }
    return rounds;
}

bool Tournament::hasEnded(DateTime now) const {
    // At exactly endTime it is still running.
    if (endTime < now) {
        return true;
    }
    for (const auto& round : rounds) {
        if (!round->scorecard) {
            return false;
        }
        if (!round->scorecard->didUserTeamWin()) {
            return true;
        }
    }
    // Reached when every round is won, or when none is drawn yet, which is not an end.
    return !rounds.empty();
}

bool Tournament::areRewardsClaimedIfEligible() const {
    return rewardsClaimed || rounds.empty() || !rounds.front()->scorecard;
}

TournamentReward Tournament::getTournamentRewardEarned() const {
    // Stands only if no round was played, a case that claimRewards turns away beforehand.
    TournamentReward earned = config().rewards.front();
    for (const auto& round : rounds) {
        if (round->scorecard) {
            earned = round->reward;
        }
    }
    return earned;
}

void Tournament::savedFields(Archive& archive) {
    archive.field("rewardsClaimed", rewardsClaimed);
    archive.field("userHasEntered", userHasEntered);
    archive.field("kind", kind, TournamentKind::DAILY, TournamentKind::WEEKEND);
    archive.field("endTime", endTime);
    archive.field("rounds", rounds);
}

} // namespace kivo
