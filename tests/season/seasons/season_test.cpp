/*
 * Checks one season of the lowest division: its rounds, net run rate, table, prize and pitches.
 * Some tests play rounds, others assign scorecards by hand to get exact figures. The scorecards of
 * a season are the source for its net run rate and table, so replacing them changes both at once.
 */
#include "core/money/bank.h"
#include "core/team/stadium.h"
#include "foundation/archive/object_graph.h"
#include "season/career_fixture.h"

namespace kivo {
namespace {

class SeasonTest : public testing::Test {
protected:
    // Must stay first: members are built in order, and the two references need a career to refer
    // to.
    TestCareer career;
    Game& game = GameManager::game();
    Season& season = GameManager::currentSeason();
};

TEST_F(SeasonTest, TheUsersGameOpensEveryRoundOnALaterDate) {
    ASSERT_EQ(season.getNumRounds(), 6);
    DateTime previous = dateOf(2023, 4, 17);
    for (int round = 1; round <= 6; ++round) {
        const auto next = season.getPlayerNextGame();
        EXPECT_EQ(season.getGamesInNextRound().front(), next);
        EXPECT_EQ(season.getScorecardForMatchDay(next->matchNumber), nullptr);
        // Compares with the date of the round before and stores the new one in the same step.
        EXPECT_GT(next->dateTime, std::exchange(previous, next->dateTime));
        // The round about to be played counts as remaining, so round 1 gives 6.
        EXPECT_EQ(season.getRoundsRemaining(), 7 - round);
        playRound();
        const auto other = season.getScorecardsForRound(round).at(1);
        EXPECT_EQ(other->teamBattingFirst, other->matchDayItem->homeTeam);
    }
    EXPECT_TRUE(season.isEndOfSeason());
    EXPECT_EQ(season.getPlayerNextGame(), nullptr);
    EXPECT_TRUE(season.getGamesInNextRound().empty());
}

TEST_F(SeasonTest, NetRunRateCountsTheWholeOversOfASuccessfulChase) {
    struct Case {
        int firstRuns;
        int secondRuns;
        int ballsOfChase;
        float chasersRate;
    };
    const auto& fixture = season.calendar.front();
    // A chase won in 93 balls counts 15 overs: 121/15 - 120/20 = 2.067. One that fails counts all
    // 20, even after 60 balls: 80/20 - 160/20 = -4. One won in 4 balls has no whole over and rates
    // 0, hence 0 - 20/20 = -1.
    for (const auto [firstRuns, secondRuns, balls, rate] :
         {Case{120, 121, 93, 2.067F}, {160, 80, 60, -4}, {20, 24, 4, -1}}) {
        season.scorecards = {scorecardWith(fixture, firstRuns, secondRuns, balls)};
        EXPECT_FLOAT_EQ(season.getNRR(*fixture->awayTeam), rate);
        EXPECT_FLOAT_EQ(season.getNRR(*fixture->homeTeam), -rate);
    }
}

TEST_F(SeasonTest, ANetRunRateThatRoundsToZeroHasNoSign) {
    const auto& fixture = season.calendar.front();
    // 419 runs in 60 overs and 412 in 59 differ only in the fourth decimal.
    season.scorecards = {scorecardWith(fixture, 141, 142, 114), scorecardWith(fixture, 139, 135),
                         scorecardWith(fixture, 139, 135)};
    for (const auto& club : {fixture->homeTeam, fixture->awayTeam}) {
        EXPECT_EQ(season.getNRR(*club), 0);
        // Negative zero equals 0, so the check above would let it through.
        EXPECT_FALSE(std::signbit(season.getNRR(*club)));
    }
}

TEST_F(SeasonTest, TheTableGoesByPointsThenNetRunRateThenName) {
    const auto& a = season.calendar[0];
    const auto& b = season.calendar[1];
    a->homeTeam->name = "Zebras";
    a->awayTeam->name = "Owls";
    b->homeTeam->name = "herons";
    b->awayTeam->name = "Adders";
    // No points yet, so names decide, and case is ignored: otherwise herons would follow Zebras.
    EXPECT_EQ(season.getTeamsSortedByPoints(), (std::vector{b->awayTeam, b->homeTeam, a->awayTeam, a->homeTeam}));
    season.scorecards = {scorecardWith(a, 200, 100), scorecardWith(b, 101, 100)};
    EXPECT_EQ(season.getTeamsSortedByPoints(), (std::vector{a->homeTeam, b->homeTeam, b->awayTeam, a->awayTeam}));
    // A tie adds one point to three, which outweighs the better run rate of a->homeTeam.
    season.scorecards.push_back(scorecardWith(b, 100, 100));
    EXPECT_EQ(season.getStandings().front().team, b->homeTeam);
    EXPECT_EQ(season.getStandings().front().points(), 4);
}

TEST_F(SeasonTest, ThePrizeIsPaidOnceAtTheEndAndTheMarkIsSaved) {
    const int balance = game.bankBalance();
    season.awardPrize();
    EXPECT_EQ(game.bankBalance(), balance);
    finishSeasonInPlace(1);
    season.awardPrize();
    season.awardPrize();
    EXPECT_EQ(game.bankBalance(), balance + 450'000);
    EXPECT_EQ(game.reputation(), 12);
    EXPECT_TRUE(decodeGraph<Season>(encodeGraph(season))->isPrizeAwarded);
}

TEST_F(SeasonTest, TheChosenPitchIsLaidOnlyAtHome) {
    game.stadium->isPitchCustomisationUnlocked = true;
    for (const auto& fixture : season.calendar) {
        // Two choices, so that at least one differs from the pitch the fixture had.
        for (const PitchConditions& chosen : {PitchConditions::GREEN_BELT, PitchConditions::MIXED}) {
            const PitchConditions before = fixture->getPitchConditions();
            game.stadium->selectedPitchConditions = chosen;
            EXPECT_EQ(fixture->getPitchConditions().type, (fixture->homeTeam->isUserTeam() ? chosen : before).type);
        }
    }
}

TEST_F(SeasonTest, TheManOfTheMatchPrizeGrowsWithTheDivision) {
    // Each division up adds 5,000/3, cut to whole numbers.
    for (const int prize : {8'000, 9'666, 11'333, 13'000, 14'666, 16'333}) {
        EXPECT_EQ(game.seasonManager->getMOTMPrizeMoney(), prize);
        finishSeasonInPlace(1);
        game.seasonManager->initNewSeason();
    }
    EXPECT_EQ(game.currentYear(), 2029) << "this league has no champions league";
}

} // namespace

} // namespace kivo
