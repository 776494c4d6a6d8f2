/*
 * Plays long careers in each league listed below and checks that scorecards, bank, calendar and
 * divisions stay consistent. Each pass of the loop sets the club's skills, plays round by round,
 * checks the finished season, pays the prize and starts the next one. The skills swing between
 * strong and weak so that the club climbs and falls. Totals gathered on the way are compared at
 * the end with the calendar year and with what the league offers.
 */
#include "core/money/bank.h"
#include "season/career_fixture.h"
#include "season/league/league.h"

#include <set>

namespace kivo {
namespace {

#ifdef __SANITIZE_ADDRESS__
// Ten good years and four bad ones, which leaves room for the relegation that the test asks for.
constexpr int SEASONS = 14;
#else
constexpr int SEASONS = 100;
#endif

void checkInning(const Inning& inning) {
    int runs = 0;
    for (const auto& batter : inning.battingEleven.batters) {
        runs += batter->runsScored;
    }
    for (const auto& over : inning.overs) {
        // Extras belong to no batter, so they are added from the overs.
        runs += over->getWides() + over->getNoBalls() + over->getByes() + over->getLegByes();
    }
    ASSERT_EQ(inning.runsScored, runs);
    ASSERT_EQ(inning.wickets, std::ranges::count_if(inning.battingEleven.batters, &Batter::isOut));

    for (const Bowler& bowler : inning.bowlingEleven.bowlers) {
        ASSERT_LE(bowler.overs.size(), 4);
        for (std::size_t i = 1; i < bowler.overs.size(); ++i) {
            // Nobody bowls two overs running: after over 3 the next can be over 5 at the earliest.
            ASSERT_GT(bowler.overs[i]->overNumber, bowler.overs[i - 1]->overNumber + 1);
        }
    }
}

void checkSeason(const Season& season) {
    std::set<std::pair<const Team*, const Team*>> meetings;
    for (const auto& fixture : season.calendar) {
        // Scorecards are filed by match number, which is therefore an index from 0.
        const Scorecard& scorecard = *season.scorecards.at(fixture->matchNumber);
        ASSERT_EQ(scorecard.matchDayItem, fixture);
        ASSERT_NE(fixture->homeTeam, fixture->awayTeam);
        meetings.emplace(fixture->homeTeam.get(), fixture->awayTeam.get());
        checkInning(*scorecard.firstInning);
        checkInning(*scorecard.secondInning);
    }
    // Pairs are ordered, so each club hosts each other once: 4 clubs make 12 meetings, 8 make 56.
    ASSERT_EQ(meetings.size(), season.teams().size() * (season.teams().size() - 1));
    ASSERT_EQ(meetings.size(), season.scorecards.size());
}

void checkBank(const Bank& bank) {
    ASSERT_EQ(bank.balance(),
              bank.seasonStartingBalance + bank.getNetIncomeThisSeason() - bank.getNetExpenditureThisSeason());
}

std::vector<int> divisionSizes(const Game& game) {
    std::vector<int> sizes;
    std::set<std::shared_ptr<Team>> clubs;
    for (const auto& division : game.divisions()) {
        sizes.push_back(static_cast<int>(division->teams.size()));
        clubs.insert(division->teams.begin(), division->teams.end());
    }
    // The set drops duplicates, so a club lost or listed in two divisions shows up here. A
    // function that returns a value cannot use ASSERT.
    EXPECT_EQ(clubs.size(), game.league->teams.size());
    return sizes;
}

struct Ladder {
    LeagueType league;
    std::string name;
    std::vector<int> sizes;
};

// GoogleTest finds this through the namespace of Ladder, so the two must stay together.
void PrintTo(const Ladder& ladder, std::ostream* out) {
    *out << ladder.name;
}

using LongCareer = testing::TestWithParam<Ladder>;

TEST_P(LongCareer, StaysSoundUpAndDownTheDivisions) {
    const TestCareer career(GetParam().league);
    const Game& game = GameManager::game();
    int promotions = 0;
    int relegations = 0;
    int championsLeagues = 0;
    // An ASSERT that fails in a void helper leaves just that helper, so HasFailure is what ends
    // the career.
    for (int played = 0; played < SEASONS && !HasFailure(); ++played) {
        ASSERT_EQ(divisionSizes(game), GetParam().sizes);
        Season& season = *game.currentSeason();
        // Ten good years, then six bad ones.
        setSkills(*game.playerTeam(), played % 16 < 10 ? 99 : 10);
        while (!season.isEndOfSeason()) {
            playRound();
            checkBank(*game.bank);
        }
        checkSeason(season);
        season.awardPrize();

        // Asked before initNewSeason, which moves the club.
        const bool isPromoted = season.isUserTeamPromoted();
        const bool isRelegated = season.isUserTeamRelegated();
        const int division = game.playerTeam()->division()->divisonNumber;
        game.seasonManager->initNewSeason();
        checkBank(*game.bank);
        // Numbers fall on the way up: promotion from 3 gives 3 - 1 = 2.
        ASSERT_EQ(game.playerTeam()->division()->divisonNumber, division - isPromoted + isRelegated);
        promotions += isPromoted;
        relegations += isRelegated;
        championsLeagues += game.currentSeason()->division->isChampionsLeague();
    }
    EXPECT_GT(promotions, 0);
    EXPECT_GT(relegations, 0);
    EXPECT_EQ(championsLeagues > 0, GetParam().league != LeagueType::VANTRELL);
    // A Champions League shares the year of the league season before it: 100 seasons with 5 of
    // them end in 2118.
    EXPECT_EQ(game.currentYear(), 2023 + SEASONS - championsLeagues);
    EXPECT_TRUE(std::ranges::any_of(game.league->teams.front()->formerPlayers, &Player::isRetired));
}

INSTANTIATE_TEST_SUITE_P(EveryLeague, LongCareer,
                         testing::Values(Ladder{LeagueType::VANTRELL, "Vantrell", {8, 8, 6, 6, 6, 4}},
                                         Ladder{LeagueType::INDIA, "India", {8, 8, 6, 6, 6, 4}},
                                         Ladder{LeagueType::UNITED_KINGDOM, "UnitedKingdom", {8, 8, 6, 6, 4}},
                                         Ladder{LeagueType::AUSTRALIA, "Australia", {6, 6, 4}},
                                         Ladder{LeagueType::PAKISTAN, "Pakistan", {6, 6, 4}},
                                         Ladder{LeagueType::NEW_ZEALAND, "NewZealand", {6, 6, 4}},
                                         Ladder{LeagueType::BANGLADESH, "Bangladesh", {10, 4}},
                                         Ladder{LeagueType::SOUTH_AFRICA, "SouthAfrica", {10, 4}},
                                         Ladder{LeagueType::SRI_LANKA, "SriLanka", {8, 4}},
                                         Ladder{LeagueType::AFGHANISTAN, "Afghanistan", {8, 4}}));

} // namespace

} // namespace kivo
