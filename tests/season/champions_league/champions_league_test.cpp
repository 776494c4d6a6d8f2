/*
 * Checks who qualifies for the Champions League and what kind of season it is. Results are not
 * simulated: climbToFirstDivision and finishSeasonInPlace write scorecards that put the user's
 * club in a chosen place, and initNewSeason then decides what comes next. Qualification is asked
 * while the finished season is still the current one, so it must come before that call.
 */
#include "season/champions_league/champions_league.h"

#include "season/career_fixture.h"

#include <set>

namespace kivo {
namespace {

TEST(ChampionsLeague, OnlyTheLeaguesSpotsInDivisionOneQualify) {
    for (const auto& [league, position, isQualified] : {std::tuple{LeagueType::AUSTRALIA, 2, true},
                                                        {LeagueType::AUSTRALIA, 3, false},
                                                        {LeagueType::PAKISTAN, 1, true},
                                                        {LeagueType::PAKISTAN, 2, false}}) {
        const TestCareer career(league);
        climbToFirstDivision();
        finishSeasonInPlace(position);
        EXPECT_EQ(ChampionsLeague::isChampionsLeagueQualified(), isQualified) << position;
    }
}

TEST(ChampionsLeague, IsAnAutumnSeasonAgainstForeignClubsThatMovesNobody) {
    const TestCareer career(LeagueType::AUSTRALIA);
    SeasonManager& manager = GameManager::seasonManager();
    climbToFirstDivision();
    finishSeasonInPlace(2);
    // Read before initNewSeason, which replaces currentSeason.
    const auto table = manager.currentSeason->getTeamsSortedByPoints();
    manager.initNewSeason();

    const Season& season = *manager.currentSeason;
    // Two promotions from 2023 lead to Division 1 in 2025, and the Champions League is filed under
    // the same year.
    EXPECT_EQ(manager.getSeason(2025).size(), 2);
    EXPECT_GT(season.getPlayerNextGame()->dateTime, dateOf(2025, 9, 1));
    EXPECT_EQ(std::pair(season.teams()[0], season.teams()[1]), std::pair(table[0], table[1]));
    std::set<std::string_view> countries;
    for (const auto& club : season.teams()) {
        countries.insert(club->country().name);
    }
    EXPECT_GE(countries.size(), 7);
    EXPECT_EQ(season.division->getWinningsForPosition(1), 1'300'000);
    EXPECT_EQ(season.division->reputationChange[1], 8);
    EXPECT_EQ(manager.getMOTMPrizeMoney(), 20'000);

    // A copy, so a list changed by initNewSeason would differ from it.
    const auto divisions = manager.divisions;
    finishSeasonInPlace(1);
    manager.initNewSeason();
    EXPECT_EQ(manager.divisions, divisions);
    EXPECT_EQ(manager.currentSeason->division, divisions.front());
    EXPECT_EQ(manager.currentYear, 2026);
}

} // namespace

} // namespace kivo
