/*
 * Checks the plan of who bowls which over: the default plan, single choices, and filling the gaps.
 * Overs are numbered from 1 to 20, and the rule running through the tests is that nobody bowls two
 * in a row.
 */
#include "match/sides/bowling_lineup.h"

#include "core/player/player.h"
#include "foundation/random.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kivo {
namespace {

// Each bowls better than the one before him.
std::vector<std::shared_ptr<Player>> makeEleven() {
    std::vector<std::shared_ptr<Player>> eleven;
    for (int skill = 40; skill <= 50; ++skill) {
        eleven.emplace_back(std::make_shared<Player>())->currentSkill = Skill(50, 50, skill, skill);
    }
    return eleven;
}

TEST(BowlingLineup, TheDefaultPlanAlwaysGivesTheBestFiveFourOversEachAndNeverTwoInARow) {
    // The plan is drawn at random, so many are tried, with a fixed seed to make a failure
    // repeatable.
    rng::seed(1);
    const auto eleven = makeEleven();
    for (int attempt = 0; attempt < 2000; ++attempt) {
        BowlingLineup plan;
        plan.assignDefaultBowlingLineup(eleven);
        // Places 6 to 10 hold skills 46 to 50; five bowlers with four overs each fill the twenty.
        for (int place = 6; place < 11; ++place) {
            ASSERT_EQ(plan.getNumOversAssignedToBowler(*eleven[place]), 4);
        }
        ASSERT_EQ(std::ranges::adjacent_find(plan.lineup), plan.lineup.end());
    }
}

TEST(BowlingLineup, PlanningAnOverTakesTheBowlerOffItsNeighbours) {
    const auto bowler = std::make_shared<Player>();
    BowlingLineup plan;
    // Over 1 displaces 2, over 5 displaces both 4 and 6, and over 20 displaces 19.
    for (const int over : {2, 1, 4, 6, 5, 19, 20}) {
        plan.setBowlerForOver(over, bowler);
    }
    EXPECT_EQ(plan.getOversForPlayer(*bowler), (std::vector{1, 5, 20}));
    // Keeps the first five overs and empties the rest, so over 20 goes and over 5 stays.
    plan.clear(5);
    EXPECT_EQ(plan.getOversForPlayer(*bowler), (std::vector{1, 5}));
    EXPECT_EQ(plan.getBowlerForOver(0), nullptr);
    EXPECT_EQ(plan.getBowlerForOver(21), nullptr);
}

TEST(BowlingLineup, CompletingKeepsTheUsersChoicesUnlessOneOfThemIsNotPlaying) {
    rng::seed(1);
    const auto eleven = makeEleven();
    BowlingLineup plan;
    // The weakest bowler, whom the default plan would leave out, so his over shows that the choice
    // was kept.
    plan.setBowlerForOver(3, eleven[0]);
    plan.completeFor(eleven);
    EXPECT_EQ(plan.getBowlerForOver(3), eleven[0]);

    const auto dropped = std::make_shared<Player>();
    plan.setBowlerForOver(7, dropped);
    plan.completeFor(eleven);
    EXPECT_EQ(plan.getNumOversAssignedToBowler(*dropped), 0);
    EXPECT_EQ(std::ranges::count(plan.lineup, nullptr), 0);
}

} // namespace

} // namespace kivo
