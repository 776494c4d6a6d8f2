/*
 * Moves the career from season to season and plays the league rounds within one. Starting a season
 * closes the previous one, settles the divisions, picks either a champions league or a regular
 * season, and then records and announces it. Within a round the user's match comes first and the
 * remaining games are simulated after it. The prize for a match award is scaled by the division of
 * the current season.
 */
#include "season/seasons/season_manager.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/money/bank.h"
#include "core/money/money.h"
#include "core/saves/save_game_checkpoint.h"
#include "engagement/analytics/kivo_analytics.h"
#include "engagement/analytics/log_keys.h"
#include "foundation/archive/archive.h"
#include "match/controller/match_controller.h"
#include "season/champions_league/champions_league.h"
#include "season/seasons/season.h"

#include <algorithm>
#include <stdexcept>

namespace kivo {

void SeasonManager::initNewSeason() {
    Game& game = GameManager::game();
    if (!currentSeason) {
        game.sendBeforeFirstSeasonEvent();
        // The divisions must exist before `newRegularSeason` searches them for the user's club.
        divisions = Division::getInitialDivisions(*game.league);
        currentSeason = newRegularSeason();
    } else {
        // Comes before the new season is made, so that promotion and relegation decide which
        // division the club plays in.
        endCurrentSeason();
        if (ChampionsLeague::isChampionsLeagueQualified()) {
            currentSeason = ChampionsLeague::startChampionsLeagueSeason(currentYear);
        } else {
            // The year advances only for a regular season; a champions league season keeps the
            // year of the one before it.
            ++currentYear;
            currentSeason = newRegularSeason();
        }
    }
    // The list and `currentSeason` share one object, so results added later show up in both.
    seasons.push_back(currentSeason);
    game.sendOnStartSeasonEvent();
    SaveGameCheckpoint::yesPleaseSave = true;
}

void SeasonManager::endCurrentSeason() {
    Game& game = GameManager::game();
    KivoAnalytics::logEvent(LogKeys::EVENT_END_OF_SEASON,
                            {{"season", currentSeason->year},
                             {"net_income", game.bank->getNetIncomeThisSeason()},
                             {"net_expenditure", game.bank->getNetExpenditureThisSeason()}});
    Division::processEndOfSeasonDivsionChanges(*currentSeason, divisions);
    // Sent while `currentSeason` is still the finished season, since the caller replaces it only
    // afterwards.
    game.sendOnEndSeasonEvent();
}

std::shared_ptr<Season> SeasonManager::newRegularSeason() const {
    const auto division = std::ranges::find_if(divisions, &Division::isUserTeamDivision);
    if (division == divisions.end()) {
        throw std::logic_error("The user's club is in no division");
    }
    return std::make_shared<Season>(*division, currentYear);
}

void SeasonManager::startNextUserGame(std::shared_ptr<MatchDayCalendarItem> item, const Team& teamBattingFirst) {
    GameManager::game().sendOnUserMatchStartEvent();
    MatchController::create(std::move(item), teamBattingFirst)->startUserGame();
}

void SeasonManager::finishSimulatingRound() {
    // Ends once the number of results is a multiple of the games per round, so each simulated game
    // has to add its scorecard. With five games a round and 46 played, four more follow; at 45
    // nothing is played, hence the user's result must be in first.
    while (currentSeason->nextGame() % currentSeason->gamesPerRound() != 0) {
        const auto& fixture = currentSeason->getNextGame();
        // The home side bats first in simulated games.
        MatchController::create(fixture, *fixture->homeTeam)->simulateGame();
    }
}

float SeasonManager::getMOTMDivisionMultiplier() const {
    const Division& division = *currentSeason->division;
    if (division.isChampionsLeague()) {
        return 2;
    }
    const auto numDivisions = static_cast<float>(divisions.size());
    // With four divisions, Division 1 gets 3/4 + 0.8 = 1.55 and Division 4 gets 0.8, both below
    // the champions league's 2. The division count is converted to float so that the quotient
    // keeps its fraction.
    return (numDivisions - static_cast<float>(division.divisonNumber)) / numDivisions + 0.8F;
}

int SeasonManager::getMOTMPrizeMoney() const {
    return static_cast<int>(getMOTMDivisionMultiplier() * Money::TEN_THOUSAND);
}

std::vector<std::shared_ptr<Season>> SeasonManager::getSeason(int year) const {
    auto ofYear = seasons;
    // Erasing keeps the order, so the regular season stays ahead of the champions league of the
    // same year.
    std::erase_if(ofYear, [year](const auto& season) { return season->year != year; });
    return ofYear;
}

void SeasonManager::savedFields(Archive& archive) {
    archive.field("divisions", divisions);
    archive.field("seasons", seasons);
    archive.field("currentSeason", currentSeason);
    archive.field("currentYear", currentYear, 0, Season::LAST_YEAR);
    // The next regular season and the prize multiplier both depend on the divisions.
    archive.require(!currentSeason || !divisions.empty(), "a season is played without divisions");
}

} // namespace kivo
