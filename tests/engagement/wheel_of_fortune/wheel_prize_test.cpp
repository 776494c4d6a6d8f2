/*
 * Awards the prize of each wheel segment in turn and compares the cash, coins, spins and training
 * packs gained with a table in segment order. The gains are read from the career's own bank,
 * coins, wheel and training, so a prize counts only if it really arrived there.
 */
#include "engagement/wheel_of_fortune/wheel_prize.h"

#include "club/training/training.h"
#include "core/money/bank.h"
#include "core/money/coin_manager.h"
#include "engagement/wheel_of_fortune/wheel_of_fortune_manager.h"
#include "support/test_career.h"

#include <gtest/gtest.h>

namespace kivo {
namespace {

TEST(WheelPrize, EachSegmentGivesWhatThePictureShows) {
    // Cash, coins, spins and training packs.
    using Gain = std::array<int, 4>;
    const std::vector<Gain> expected{{100'000, 20, 0, 0}, {0, 0, 0, 0},  {0, 0, 3, 0},      {30'000, 0, 0, 0},
                                     {0, 0, 0, 1},        {0, 20, 0, 0}, {10'000, 0, 0, 0}, {0, 10, 0, 0},
                                     {50'000, 0, 0, 0},   {0, 0, 0, 1},  {0, 30, 0, 0},     {10'000, 0, 0, 0}};
    std::vector<Gain> gains;
    for (int segment = 0; segment < WheelPrize::SEGMENTS; ++segment) {
        // A fresh career for each segment keeps one prize from adding to the next.
        const TestCareer career;
        const Game& game = *career.game;
        const auto pack = WheelPrize::at(segment).award();
        EXPECT_EQ(pack, game.training->nextPackToApply());
        // Coins and spins are measured against a new career, which has STARTING_COINS and one
        // spin, so an untouched career gives 0.
        gains.push_back({game.bank->investmentIncomeThisSeason, game.coinManager->coins() - CoinManager::STARTING_COINS,
                         game.wheelOfFortuneManager->spinsLeft - 1, pack ? 1 : 0});
    }
    EXPECT_EQ(gains, expected);
}

} // namespace

} // namespace kivo
