/*
 * Takes the training ground and the youth academy through their levels side by side, checking
 * price, effect and description at each, and then opens the academy's locked slots. The bank is
 * set anew before the purchases, so that each refusal hangs on a single coin of money.
 */
#include "club/facility_level.h"

#include "club/training/training.h"
#include "club/youth_academy/youth_academy_manager.h"
#include "core/money/bank.h"
#include "support/test_career.h"

#include <gtest/gtest.h>

namespace kivo {

// One level and the price of leaving it for the next, which is 0 at the last. The percentage is
// the level's share of eight, rounded down: 3 of 8 is 37.5 and gives 37.
struct FacilityLevel {
    int level;
    int trainingCost;
    int academyCost;
    int percent;
    std::string_view description;
};

// The sixth training slot really is cheaper than the fifth; the academy's prices only rise.
constexpr FacilityLevel LEVELS[] = {
    {1, 200'000, 200'000, 12, "VERY POOR FACILITIES"},     {2, 500'000, 500'000, 25, "POOR FACILITIES"},
    {3, 1'000'000, 1'000'000, 37, "AVERAGE FACILITIES"},   {4, 1'500'000, 1'500'000, 50, "AVERAGE FACILITIES"},
    {5, 200'000, 2'000'000, 62, "GOOD FACILITIES"},        {6, 3'500'000, 3'500'000, 75, "VERY GOOD FACILITIES"},
    {7, 5'000'000, 5'000'000, 87, "EXCELLENT FACILITIES"}, {8, 0, 0, 100, "WORLD CLASS FACILITIES"},
};

TEST(Facilities, EachLevelCostsItsPriceAndTwoPointsOfReputationUpToTheEighth) {
    const TestCareer career;
    Game& game = *career.game;
    Training& training = *game.training;
    YouthAcademyManager& academy = *game.youthAcademyManager;
    game.setReputation(90);
    for (const FacilityLevel& each : LEVELS) {
        SCOPED_TRACE(each.level);
        ASSERT_EQ(training.level(), each.level);
        ASSERT_EQ(academy.currentLevel, each.level);
        EXPECT_EQ(training.getTrainingLevelPercent(), each.percent);
        EXPECT_EQ(academy.getYouthAcademyPotentialModifier(), each.percent);
        EXPECT_EQ(facility::levelDesc(each.level), each.description);
        if (each.level == facility::MAX_LEVEL) {
            break;
        }
        EXPECT_EQ(training.getExpansionCost(), each.trainingCost);
        EXPECT_EQ(academy.getExpansionCost(), each.academyCost);

        // One short of both prices together. At level 1 that is 399,999: training takes 200,000,
        // and the 199,999 left is not enough for the academy.
        game.bank->setBalance(each.trainingCost + each.academyCost - 1);
        EXPECT_TRUE(training.expand());
        EXPECT_FALSE(academy.levelUp());
        game.bank->setBalance(each.academyCost);
        EXPECT_TRUE(academy.levelUp());
        EXPECT_EQ(game.bankBalance(), 0);
    }
    // Fourteen upgrades have run since it was set to 90, so even one point for each would have
    // gone past 100 without a ceiling.
    EXPECT_EQ(game.reputation(), 100);
    EXPECT_TRUE(training.getCurrentPlayersBeingTrained().empty());

    // With this much money only the level can be the reason for the refusals.
    game.bank->setBalance(10'000'000);
    EXPECT_FALSE(training.canExpand());
    EXPECT_FALSE(training.expand());
    EXPECT_FALSE(academy.levelUp());
    EXPECT_EQ(training.level(), 8);
    EXPECT_EQ(academy.currentLevel, 8);
    EXPECT_EQ(game.bankBalance(), 10'000'000);
}

TEST(Facilities, TheAcademysLockedSlotsOpenForTheirPrice) {
    const TestCareer career;
    Game& game = *career.game;
    auto& slots = game.youthAcademyManager->youthAcademySlots;
    EXPECT_FALSE(slots[0].isLocked);
    game.bank->setBalance(1'499'999);
    EXPECT_TRUE(slots[2].unlock());
    // The third slot took 1,000,000, and the 499,999 left does not pay for the second.
    EXPECT_FALSE(slots[1].unlock());
    EXPECT_TRUE(slots[1].isLocked);
    EXPECT_EQ(game.bankBalance(), 499'999);
    // An open slot answers true again and takes no money.
    EXPECT_TRUE(slots[2].unlock());
    EXPECT_EQ(game.bankBalance(), 499'999);
}

} // namespace kivo
