/*
 * Buys cash for coins and collects the rewards for following the club's networks, checking that
 * nothing is paid without enough coins or for the same network twice.
 */
#include "club/investments/investments.h"

#include "core/money/coin_manager.h"
#include "core/saves/rando_shit_app_state_entity.h"
#include "support/test_career.h"

#include <gtest/gtest.h>

namespace kivo {

TEST(Investments, CashIsPaidOnlyForEnoughCoins) {
    const TestCareer career;
    career.game->coinManager->setCoins(184);
    int refusals = 0;
    for (const CashBundle& bundle : investments::CASH_BUNDLES) {
        investments::buyCash(bundle, {}, [&] { ++refusals; });
    }
    // The purchases that went through took 85 of the 184 coins and paid 380,000 on top of the
    // starting 500,000.
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(career.game->coinManager->coins(), 99);
    EXPECT_EQ(career.game->bankBalance(), 880'000);
}

TEST(Investments, EachFollowPaysOnceAndTheThirdWaitsForFiveMatches) {
    using enum SocialNetwork;
    const TestCareer career;
    GameManager::randoShit->totalMatchesPlayed = 4;
    for (const SocialNetwork network : {TWITTER, FACEBOOK}) {
        EXPECT_EQ(investments::networkToFollow(), network);
        investments::rewardFollow(network);
        investments::rewardFollow(network);
    }
    // Two rewards of 25,000; the repeated calls have added nothing.
    EXPECT_EQ(career.game->bankBalance(), 550'000);
    EXPECT_FALSE(investments::networkToFollow());

    // The third network opens at exactly five matches.
    GameManager::randoShit->totalMatchesPlayed = 5;
    EXPECT_EQ(investments::networkToFollow(), INSTAGRAM);
}

} // namespace kivo
