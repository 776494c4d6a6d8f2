/*
 * Feeds fixed random draws to the ball computer and reads back either the result or the upper
 * bounds it asked for, which are the odds themselves: a bound of 8 is one chance in eight. The
 * bounds depend on the order of the draws, so a change in that order changes these expectations
 * too.
 */
#include "match/outcome/ball_result_computer.h"

#include "support/scripted_draws.h"

#include <gtest/gtest.h>

namespace kivo {
namespace {

using Level = AggressionLevel;

TEST(BallResultComputer, SkillFieldAndIntentSetTheOddsOfAWicketAndABoundary) {
    struct Case {
        Delivery delivery;
        int wicketOdds;
        int boundaryOdds;
    };
    // An 18-point gap between the first two values leaves the odds at 8 and 5, while a 50-point
    // gap moves both by 2, down or up according to its direction.
    const Case cases[] = {
        {{50, 50, 50, 50}, 8, 5},
        {{41, 59, 50, 50}, 8, 5},
        {{25, 75, 50, 50}, 6, 3},
        {{75, 25, 50, 50}, 10, 7},
        {{50, 50, 50, 50, 3}, 7, 5},
        {{50, 50, 50, 50, -3}, 8, 6},
        {{50, 50, 50, 50, 0, Level::VERY_AGGRESSIVE}, 4, 2},
        {{50, 50, 50, 50, 0, Level::AGGRESSIVE}, 7, 4},
        {{50, 50, 50, 50, 0, Level::NEUTRAL2}, 8, 5},
        {{50, 50, 50, 50, 0, Level::DEFENSIVE}, 10, 7},
        // He never tries for a boundary, so the next draw is already the one for a single.
        {{50, 50, 50, 50, 0, Level::VERY_DEFENSIVE}, 12, 2},
    };
    for (const auto& [delivery, wicketOdds, boundaryOdds] : cases) {
        // A zero lets the first draw, out of 3, lead on to the wicket draw; the ones then miss. A
        // new script for each case starts the list of bounds afresh.
        const ScriptedDraws draws({0, 1, 1});
        BallResultComputer::computeResult(delivery);
        EXPECT_EQ(draws.bounds, (std::vector{3, wicketOdds, boundaryOdds})) << delivery.level.name;
    }
}

TEST(BallResultComputer, ADefensiveBatterKeepsHisBigShotsOnTheGround) {
    for (const auto& [level, runs] : {std::pair{Level::NEUTRAL1, 6}, {Level::DEFENSIVE, 4}}) {
        // Both levels get identical draws, so the level alone turns the 6 into a 4.
        const ScriptedDraws draws({1, 0, 1, 0});
        EXPECT_EQ(BallResultComputer::computeResult({.level = level}), runs);
    }
}

TEST(BallResultComputer, OddsBelowOneAreCertain) {
    const ScriptedDraws draws({0});
    // Being very aggressive already halves the wicket odds from 8 to 4, and this incisiveness
    // takes them below one.
    EXPECT_EQ(BallResultComputer::computeResult({.incisiveness = 99, .level = Level::VERY_AGGRESSIVE}),
              BallResultComputer::WICKET);
}

TEST(AggressionLevel, EveryPositionOfTheControlHasALevel) {
    const std::vector<std::string_view> names{"Very Defensive",  "Very Defensive", "Defensive",  "Neutral",
                                              "Neutral",         "Neutral",        "Aggressive", "Aggressive",
                                              "Very Aggressive", "Very Aggressive"};
    for (int value = 0; value < std::ssize(names); ++value) {
        EXPECT_EQ(Level::getAggressionLevel(value).name, names[value]);
    }
}

} // namespace

} // namespace kivo
