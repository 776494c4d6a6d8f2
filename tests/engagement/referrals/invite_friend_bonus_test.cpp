/*
 * Raises the number of invited friends step by step and claims every tier at each step, so a tier
 * already paid or not yet reached must add nothing to the running total.
 */
#include "engagement/referrals/invite_friend_bonus.h"

#include "core/money/bank.h"
#include "core/money/coin_manager.h"
#include "support/test_career.h"

#include <gtest/gtest.h>

namespace kivo {
namespace {

TEST(InviteFriendBonus, PaysEachTierOnceAsTheFriendsCome) {
    struct Step {
        int friends;
        double progress;
        int paidSoFar;
    };
    // Going from 1 to 4 friends lifts the total from 50,000 to 150,000, so the tier in between
    // pays 100,000. Progress stays within 0 and 1.0 for -3 and 99 friends.
    const Step steps[] = {{-3, 0, 0},         {1, 0.25, 50'000},  {4, 2.0 / 3, 150'000},
                          {7, 0.85, 400'000}, {10, 1.0, 900'000}, {99, 1.0, 900'000}};
    const TestCareer career;
    for (const auto& [friends, progress, paidSoFar] : steps) {
        for (const auto& tier : InviteFriendBonus::TIERS) {
            career.game->inviteFriendBonus->claim(tier, friends);
        }
        EXPECT_DOUBLE_EQ(InviteFriendBonus::progress(friends), progress) << friends;
        EXPECT_EQ(career.game->bank->otherIncomeThisSeason, paidSoFar) << friends;
    }
    EXPECT_EQ(career.game->coinManager->coins(), CoinManager::STARTING_COINS + 100);
}

} // namespace

} // namespace kivo
