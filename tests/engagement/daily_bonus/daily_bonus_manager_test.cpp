/*
 * Claims the two once-a-day payouts at chosen moments and reads the effect from the career's bank,
 * coins and wheel spins. No real clock is involved, so the limits can be tested to the second.
 */
#include "engagement/daily_bonus/daily_bonus_manager.h"

#include "core/money/coin_manager.h"
#include "engagement/daily_bonus/daily_reward_manager.h"
#include "engagement/wheel_of_fortune/wheel_of_fortune_manager.h"
#include "support/test_career.h"

#include <gtest/gtest.h>

namespace kivo {

using namespace std::chrono_literals;

TEST(DailyBonus, TheStreakClimbsToDayFiveAndBreaksAfterTwoDays) {
    const TestCareer career;
    // Each wait is added to the last, even after a refused claim: 24h - 1s pays nothing, and 1s
    // later the full 24 hours since the first payout are reached. A gap of exactly 48h keeps the
    // streak.
    const std::pair<std::chrono::seconds, int> waitsAndPay[] = {
        {0s, 10'000},  {24h - 1s, 0},  {1s, 20'000},   {48h, 30'000},
        {30h, 50'000}, {24h, 100'000}, {24h, 100'000}, {48h + 1s, 10'000},
    };
    DateTime now = dateOf(2025, 1, 1);
    for (const auto& [wait, pay] : waitsAndPay) {
        const int before = career.game->bankBalance();
        career.game->dailyBonusManager->claim(now += wait);
        EXPECT_EQ(career.game->bankBalance() - before, pay);
    }
}

TEST(DailyReward, ItIsPaidOnceADayAndOnlyOnTrustedTime) {
    const TestCareer career;
    DailyRewardManager reward;
    EXPECT_FALSE(reward.isEligibleToClaimDailyReward(std::nullopt));
    const DateTime now = dateOf(2025, 1, 1);
    reward.claim(now);
    reward.claim(now + 24h - 1s);
    EXPECT_EQ(career.game->coinManager->coins(), 40);
    EXPECT_EQ(career.game->wheelOfFortuneManager->spinsLeft, 2);
    EXPECT_TRUE(reward.isEligibleToClaimDailyReward(now + 24h));
}

} // namespace kivo
