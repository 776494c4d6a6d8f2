/*
 * Keeps the record of one match and moves it through its states: not started, first innings,
 * second innings, ended. The starting methods each create an innings, and endMatch fixes the end
 * time and the man of the match. Results, rates and summaries are worked out on demand from the
 * two innings, so they follow the score as it changes. Many of them dereference an innings
 * directly and must wait until it has started.
 */
#include "match/scorecard/scorecard.h"

#include "core/career/game_manager.h"
#include "core/exceptions.h"
#include "core/host.h"
#include "core/player/player.h"
#include "core/team/team.h"
#include "engagement/analytics/kivo_analytics.h"
#include "engagement/analytics/log_keys.h"
#include "foundation/archive/archive.h"
#include "match/scorecard/man_of_the_match.h"
#include "match/scorecard/rates.h"
#include "season/calendar/match_day_calendar_item.h"

#include <fmt/core.h>

namespace kivo {

// The members are set in the order of their declaration, so both teams are read from the fixture
// before it is moved from. Moving it earlier would leave a null pointer to read.
Scorecard::Scorecard(std::shared_ptr<MatchDayCalendarItem> fixture, const Team& battingFirst)
    : teamBattingFirst(fixture->homeTeam), teamBattingSecond(fixture->awayTeam), matchDayItem(std::move(fixture)) {
    // The home team is assumed to bat first. Teams are compared by address, so the caller must
    // pass the fixture's own team object and not a copy.
    if (teamBattingFirst.get() != &battingFirst) {
        teamBattingFirst.swap(teamBattingSecond);
    }
}

void Scorecard::startFirstInnings() {
    matchStartTime = Host::get().engineTime();
    firstInning = std::make_shared<Inning>(teamBattingFirst, teamBattingSecond);
    state = State::FIRST_INNINGS;
    KivoAnalytics::logEvent(LogKeys::EVENT_FIRST_INNING_BEGIN);
}

void Scorecard::startSecondInnings(int runsToWin) {
    // The sides trade places: the team that batted is now the second argument, the one in the
    // field.
    secondInning = std::make_shared<Inning>(teamBattingSecond, teamBattingFirst, runsToWin);
    state = State::SECOND_INNINGS;
    KivoAnalytics::logEvent(LogKeys::EVENT_SECOND_INNING_BEGIN);
}

void Scorecard::endMatch() {
    // A repeated call would otherwise overwrite the end time and choose the man of the match
    // again.
    if (state == State::MATCH_ENDED) {
        return;
    }
    matchEndTime = Host::get().engineTime();
    state = State::MATCH_ENDED;
    // After a tie he comes from the side that chased.
    MOTM = getWinningTeamOrNullIfTie() == teamBattingFirst
               ? chooseManOfTheMatch(firstInning->battingEleven, secondInning->bowlingEleven)
               : chooseManOfTheMatch(secondInning->battingEleven, firstInning->bowlingEleven);
}

Inning& Scorecard::currentInning() const {
    // latestInning would still answer after the match, and would dereference null before it, so
    // the state is tested first.
    if (state != State::FIRST_INNINGS && state != State::SECOND_INNINGS) {
        throw KivoShouldNotBeHereException();
    }
    return latestInning();
}

bool Scorecard::isEndOfMatch() const {
    // This looks at the innings and not at the state, so it turns true before endMatch is called.
    return secondInning && secondInning->isEndOfInning();
}

bool Scorecard::isTeamPlaying(const Team& team) const {
    return teamBattingFirst.get() == &team || teamBattingSecond.get() == &team;
}

std::shared_ptr<Team> Scorecard::getWinningTeamOrNullIfTie() const {
    // The debug setting is tested before the scores and applies only to the user's own matches.
    if (GameManager::DEBUG_isDebugMode && GameManager::biasToAlwaysWin && matchDayItem->isUserTeamGame()) {
        return teamBattingFirst->isUserTeam() ? teamBattingFirst : teamBattingSecond;
    }
    if (firstInning->runsScored == secondInning->runsScored) {
        return nullptr;
    }
    return firstInning->runsScored > secondInning->runsScored ? teamBattingFirst : teamBattingSecond;
}

bool Scorecard::didUserTeamWin() const {
    const auto winner = getWinningTeamOrNullIfTie();
    return winner && winner->isUserTeam();
}

int Scorecard::getRunsToWin() const {
    // One more than the deficit, since drawing level only ties. Chasing 150 from 120 leaves 31; at
    // 0 or below the target has been reached.
    return firstInning->runsScored - secondInning->runsScored + 1;
}

std::string Scorecard::getMatchSummary() const {
    const std::string& first = teamBattingFirst->name;
    const std::string& second = teamBattingSecond->name;
    if (state == State::SECOND_INNINGS) {
        return fmt::format("{} need {} runs to win", second, getRunsToWin());
    }
    // This covers the time before the match as well as the first innings. The lead below needs
    // both innings, so it must stay after this return.
    if (state != State::MATCH_ENDED) {
        return "Batting first - " + first;
    }
    const int lead = firstInning->runsScored - secondInning->runsScored;
    if (lead > 0) {
        return fmt::format("{} won by {} runs", first, lead);
    }
    if (lead < 0) {
        // A chasing side wins by the wickets it has left, a side that batted first by runs.
        return fmt::format("{} won by {} wickets", second, Inning::NUM_WICKETS - secondInning->wickets);
    }
    return fmt::format("Tied game between {} and {}", first, second);
}

double Scorecard::getCurrentRunRate() const {
    // This needs a first innings, and the required rate below needs a second.
    return roundToDecimals(latestInning().getRunRate(), 1);
}

double Scorecard::getRequiredRunRate() const {
    return roundToDecimals(secondInning->getRequiredRunRate(), 1);
}

const Batter* Scorecard::getBatterObjectForPlayer(const Player& player) const {
    const Batter* batter = firstInning->battingEleven.getBatterForPlayer(player);
    // Each innings lists one side's batters, so the second lookup finds the other side. During the
    // first innings both lookups search the same eleven, and a player of the fielding side gives
    // null.
    return batter ? batter : latestInning().battingEleven.getBatterForPlayer(player);
}

const Bowler* Scorecard::getBowlerObjectForPlayer(const Player& player) const {
    // The first innings holds the bowlers of the side that bats second, the reverse of the batters
    // above.
    const Bowler* bowler = firstInning->bowlingEleven.getBowlerForPlayer(player);
    return bowler ? bowler : latestInning().bowlingEleven.getBowlerForPlayer(player);
}

int Scorecard::getRunsScoredBy(const Player& player) const {
    const Batter* batter = getBatterObjectForPlayer(player);
    return batter ? batter->runsScored : 0;
}

int Scorecard::getWicketsTakenBy(const Player& player) const {
    const Bowler* bowler = getBowlerObjectForPlayer(player);
    return bowler ? bowler->getWicketsTaken() : 0;
}

// Only finished matches are saved.
void Scorecard::savedFields(Archive& archive) {
    archive.requiredField("teamBattingFirst", teamBattingFirst);
    archive.requiredField("teamBattingSecond", teamBattingSecond);
    archive.requiredField("matchDayItem", matchDayItem);
    archive.requiredField("firstInning", firstInning);
    archive.requiredField("secondInning", secondInning);
    archive.field("matchStartTime", matchStartTime);
    archive.field("matchEndTime", matchEndTime);
    archive.field("playersInjured", playersInjured);
    // endMatch sets this, so it must have run before the match is saved.
    archive.requiredField("MOTM", MOTM);
    // Both bounds are the same, which leaves a finished match as the one valid state.
    archive.field("state", state, State::MATCH_ENDED, State::MATCH_ENDED);
}

} // namespace kivo
