/*
 * Drives the tournament manager with chosen times and scorecards instead of a running clock.
 * advance gives the tournament of a kind that is in force at a time, scorecards written into its
 * rounds decide how it stands, and claimRewards pays it out and lets the next one take its place.
 * Money, coins and qualification points belong to the career in the fixture, which is built anew
 * for each test.
 */
#include "core/money/coin_manager.h"
#include "season/career_fixture.h"
#include "season/tournaments/tournament_manager.h"

namespace kivo {
namespace {

using namespace std::chrono_literals;
using enum TournamentKind;

constexpr DateTime TUESDAY = dateOf(2024, 3, 5) + 15h;

class TournamentTest : public testing::Test {
protected:
    TestCareer career;
    // Declared after career because members are built in order, and the game has to exist before a
    // reference to it is taken.
    Game& game = GameManager::game();
    TournamentManager& manager = *game.tournamentManager;
};

TEST_F(TournamentTest, DailyOnesRunToMidnightAndWeekendOnesFromFridayToMonday) {
    const auto daily = manager.advance(DAILY, TUESDAY);
    EXPECT_EQ(std::pair(daily->startTime(), daily->endTime), std::pair(dateOf(2024, 3, 5), dateOf(2024, 3, 6)));
    const auto weekend = manager.advance(WEEKEND, TUESDAY);
    EXPECT_EQ(std::pair(weekend->startTime(), weekend->endTime), std::pair(dateOf(2024, 3, 8), dateOf(2024, 3, 11)));

    // The end time itself still belongs to the old tournament. One second later, at 00:00:01 on 6
    // March, the next daily one takes over and ends on 7 March.
    EXPECT_EQ(manager.advance(DAILY, daily->endTime), daily);
    EXPECT_EQ(manager.advance(DAILY, daily->endTime + 1s)->endTime, dateOf(2024, 3, 7));
    EXPECT_EQ(manager.advance(WEEKEND, weekend->endTime + 1s)->endTime, dateOf(2024, 3, 18));
    EXPECT_THAT(career.host.events, testing::Contains(testing::HasSubstr("end_weekly_tournament")));
}

TEST_F(TournamentTest, ARoundNotWonEndsItAndItsRewardWaitsToBeClaimedOnce) {
    const auto daily = manager.advance(DAILY, TUESDAY);
    const auto& rounds = daily->getTournamentRounds();
    rounds[0]->scorecard = userResult(rounds[0]->calendarItem, true);
    rounds[1]->scorecard = userResult(rounds[1]->calendarItem, true);
    EXPECT_FALSE(daily->hasEnded(TUESDAY));
    rounds[2]->scorecard = scorecardWith(rounds[2]->calendarItem, 100, 100);
    EXPECT_TRUE(daily->hasEnded(TUESDAY));
    // Two days later the finished tournament is still the one given, because its reward has not
    // been claimed.
    EXPECT_EQ(manager.advance(DAILY, TUESDAY + 48h), daily);

    const int balance = game.bankBalance();
    manager.claimRewards(*daily);
    // The second claim adds nothing: the balance rises by 50'000 a single time.
    manager.claimRewards(*daily);
    EXPECT_EQ(game.bankBalance(), balance + 50'000);
    EXPECT_EQ(manager.weekendQualificationPoints(), 15);
    EXPECT_NE(manager.advance(DAILY, TUESDAY), daily);
}

TEST_F(TournamentTest, TheWeekendTakesAllThePointsAndItsFinalPaysCoins) {
    Tournament& weekend = *manager.advance(WEEKEND, TUESDAY);
    // Entry costs 100 points. With 99 nothing happens, while 110 are taken whole, so the 10 to
    // spare are lost as well.
    manager.setWeekendQualificationPoints(99);
    manager.enter(weekend);
    EXPECT_FALSE(weekend.userHasEntered);
    manager.setWeekendQualificationPoints(110);
    manager.enter(weekend);
    EXPECT_TRUE(weekend.userHasEntered);
    EXPECT_EQ(manager.weekendQualificationPoints(), 0);

    for (const auto& round : weekend.getTournamentRounds()) {
        EXPECT_EQ(round->calendarItem->homeTeam->isUserTeam(), round->roundNumber % 2 == 0);
        round->scorecard = userResult(round->calendarItem, true);
    }
    EXPECT_EQ(weekend.rounds[6]->getRoundTitle(weekend.config()), "Semi Finals");
    // Asked at its start time, so the results end it and not the clock.
    EXPECT_TRUE(weekend.hasEnded(weekend.startTime()));
    manager.claimRewards(weekend);
    EXPECT_EQ(game.coinManager->coins(), 115);
}

TEST_F(TournamentTest, AMatchIsFiledWithItsRoundAndNotWithTheSeason) {
    const auto round = manager.advance(DAILY, TUESDAY)->getTournamentRounds().front();
    // The match finds its round through this static field, so it has to be set before play.
    Tournament::currentRoundBeingPlayed = round;
    const auto scorecard = playUnwatched(round->calendarItem);
    EXPECT_EQ(round->scorecard, scorecard);
    EXPECT_EQ(game.currentSeason()->nextGame(), 0);
}

} // namespace

} // namespace kivo
