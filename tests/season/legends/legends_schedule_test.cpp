/*
 * Checks when the next legends match falls due, what it pays and whom it is against. The fixture
 * schedules a first match at noon, and the tests then pass the current time in by hand, which lets
 * them jump ahead by days.
 */
#include "core/money/coin_manager.h"
#include "generation/legends/legendary_team.h"
#include "season/career_fixture.h"
#include "season/legends/match_center_legends_game_manager.h"

namespace kivo {
namespace {

using namespace std::chrono_literals;

constexpr DateTime NOON = dateOf(2024, 3, 5) + 12h;

class LegendsSchedule : public testing::Test {
protected:
    LegendsSchedule() { manager.scheduleNextMatch(NOON); }

    TestCareer career;
    MatchCenterLegendsGameManager& manager = *GameManager::game().legendsGameManager;
};

TEST_F(LegendsSchedule, APlayedWindowMustRunOutAndAMissedOneRestartsToday) {
    EXPECT_EQ(manager.currentMatch->startTime, dateOf(2024, 3, 5));
    EXPECT_FALSE(manager.isNextMatchDue(NOON));
    const auto scorecard = playUnwatched(manager.currentMatch->calendarItem);
    EXPECT_EQ(manager.currentMatch->scorecard, scorecard);

    manager.scheduleNextMatch(NOON);
    // A window lasts three days: 5 March is followed by 8 March.
    EXPECT_EQ(manager.currentMatch->startTime, dateOf(2024, 3, 8));
    EXPECT_TRUE(manager.isNextMatchDue(NOON + 240h));
    manager.scheduleNextMatch(NOON + 240h);
    // Ten days on, the window from 8 March has gone by unplayed, so the new one starts on 15
    // March.
    EXPECT_EQ(manager.currentMatch->startTime, dateOf(2024, 3, 15));
}

TEST_F(LegendsSchedule, OnlyAWinPaysAndItWaitsToBeClaimedOnce) {
    MatchCenterLegendsMatch& match = *manager.currentMatch;
    match.scorecard = userResult(match.calendarItem, false);
    match.claimReward();
    EXPECT_TRUE(manager.isNextMatchDue(NOON));

    match.scorecard = userResult(match.calendarItem, true);
    EXPECT_FALSE(manager.isNextMatchDue(NOON + 240h));
    match.claimReward();
    match.claimReward();
    // Read once after three claims, so pay for the loss or a second payment would show here.
    EXPECT_EQ(GameManager::game().coinManager->coins(), 65);
    EXPECT_TRUE(manager.isNextMatchDue(NOON));
}

TEST_F(LegendsSchedule, TheEightTeamsTakeTurns) {
    // Nine turns, so that the first team comes round again at 8.
    for (int match = 0; match <= 8; ++match) {
        EXPECT_EQ(manager.getLegendsTeamToPlayAgainst() == LegendaryTeam::India2007Legends, match % 8 == 0);
        manager.scheduleNextMatch(NOON);
    }
}

} // namespace

} // namespace kivo
