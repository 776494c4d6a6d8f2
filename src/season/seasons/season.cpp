/*
 * Runs one division's year from a fixture list and the scorecards gathered so far. Progress is not
 * stored separately: the number of scorecards is the index of the next fixture, and the round, the
 * table and the user's position are worked out from the lists. Scorecards must therefore be added
 * in calendar order, one per fixture. When their number reaches the number of games, the prize can
 * be paid.
 */
#include "season/seasons/season.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/money/bank.h"
#include "core/saves/save_game_checkpoint.h"
#include "core/team/team.h"
#include "foundation/archive/archive.h"
#include "foundation/archive/archive_error.h"
#include "foundation/saturate.h"
#include "match/scorecard/scorecard.h"
#include "season/calendar/calendar.h"
#include "season/calendar/fixtures.h"

#include <algorithm>

namespace kivo {
namespace {

// As much of that stretch as the list has.
template <class T>
std::vector<T> slice(const std::vector<T>& list, int first, int count) {
    // Both ends are clamped, so a stretch past the end is shortened or empty. With 12 scorecards
    // and five games a round, round 3 asks for 10 to 15 and gets the last two.
    const auto at = [&](int index) { return list.begin() + std::clamp(index, 0, static_cast<int>(list.size())); };
    return {at(first), at(first + count)};
}

} // namespace

// The division is set before the body runs because `teams()` reads it.
Season::Season(std::shared_ptr<Division> playedIn, int seasonYear) : division(std::move(playedIn)), year(seasonYear) {
    calendar = scheduleGames(division->isChampionsLeague() ? Calendar::getChampionsLeagueCalendar(year)
                                                           : Calendar::getRegularSeasonCalendar(year),
                             teams());
}

int Season::numGames() const {
    const int numTeams = static_cast<int>(teams().size());
    // Each pair of clubs meets twice: ten clubs give 90 games, five a round over 18 rounds.
    return numTeams * (numTeams - 1);
}

float Season::getPercentOfSeasonRemaining() const {
    // A fraction, not a percentage. After 45 of 90 games nine of 18 rounds remain, which gives
    // 0.5; without the casts integer division would give 0.
    return static_cast<float>(getRoundsRemaining()) / static_cast<float>(getNumRounds());
}

const std::shared_ptr<MatchDayCalendarItem>& Season::getNextGame() const {
    return calendar.at(nextGame());
}

std::vector<std::shared_ptr<MatchDayCalendarItem>> Season::getGamesInNextRound() const {
    return slice(calendar, nextGame(), gamesPerRound());
}

std::shared_ptr<MatchDayCalendarItem> Season::getPlayerNextGame() const {
    // Match numbers count from 0 like the scorecards, so those below `nextGame()` have been
    // played. The first hit is the earliest because the calendar is in playing order.
    const auto next = std::ranges::find_if(
        calendar, [this](const auto& game) { return game->matchNumber >= nextGame() && game->isUserTeamGame(); });
    return next == calendar.end() ? nullptr : *next;
}

std::vector<std::shared_ptr<MatchDayCalendarItem>> Season::getPlayerCalendar(const Team& team) const {
    // Works on a copy, so the season keeps its full calendar.
    auto games = calendar;
    std::erase_if(games, [&](const auto& game) { return !game->involves(team); });
    return games;
}

std::vector<std::shared_ptr<Scorecard>> Season::getScorecardsForRound(int roundNumber) const {
    return slice(scorecards, (roundNumber - 1) * gamesPerRound(), gamesPerRound());
}

std::vector<std::shared_ptr<Scorecard>> Season::getScorecardsForTeam(const Team& team) const {
    auto played = scorecards;
    std::erase_if(played, [&](const auto& scorecard) { return !scorecard->isTeamPlaying(team); });
    return played;
}

std::shared_ptr<Scorecard> Season::getScorecardForMatchDay(int matchNumber) const {
    // The bounds check turns an unplayed or negative match number into null instead of a bad
    // index.
    return matchNumber >= 0 && matchNumber < nextGame() ? scorecards[matchNumber] : nullptr;
}

std::vector<std::shared_ptr<Team>> Season::getTeamsSortedByPoints() const {
    // Sized beforehand because the transform assigns to existing elements; the table has one line
    // per club, so the sizes match.
    std::vector<std::shared_ptr<Team>> sorted(teams().size());
    std::ranges::transform(getStandings(), sorted.begin(), &Standing::team);
    return sorted;
}

int Season::getUserTeamLeaguePosition() const {
    const auto sorted = getTeamsSortedByPoints();
    const auto user = std::ranges::find_if(sorted, &Team::isUserTeam);
    return user == sorted.end() ? 0 : static_cast<int>(user - sorted.begin()) + 1;
}

bool Season::isUserTeamPromoted() const {
    return isEndOfSeason() && division->promotes() && getUserTeamLeaguePosition() == 1;
}

bool Season::isUserTeamRelegated() const {
    // The last place equals the number of clubs. Position 0, for a user's club outside the
    // division, matches neither this nor promotion.
    return isEndOfSeason() && division->relegates() && getUserTeamLeaguePosition() == std::ssize(teams());
}

void Season::awardPrize() {
    if (isPrizeAwarded || !isEndOfSeason()) {
        return;
    }
    // The flag is saved with the season, so the prize is not paid again after a reload.
    isPrizeAwarded = true;
    const int position = getUserTeamLeaguePosition();
    Game& game = GameManager::game();
    game.bank->processPrizeMoneyIncome(division->getWinningsForPosition(position));
    // The change is looked up by the position itself, counted from 1, and `at` throws for a
    // position that has no entry.
    game.setReputation(saturatingAdd(game.reputation(), division->reputationChange.at(position)));
    SaveGameCheckpoint::yesPleaseSave = true;
}

void Season::savedFields(Archive& archive) {
    archive.field("calendar", calendar);
    archive.requiredField("division", division);
    archive.field("year", year, 0, LAST_YEAR);
    archive.field("scorecards", scorecards);
    archive.field("isPrizeAwarded", isPrizeAwarded);
}

void Season::afterRead() {
    // Other methods index the calendar and the scorecards by the same number, so a save with a
    // wrong fixture count or with more results than games is rejected here.
    if (std::ssize(calendar) != numGames() || nextGame() > numGames()) {
        throw ArchiveError("A season's games do not fit its division");
    }
}

} // namespace kivo
