/*
 * Checks which players the market offers, which of them will sign for a club of a given
 * reputation, and when it warns about long contracts.
 */
#include "club/market/market.h"

#include "core/saves/rando_shit_app_state_entity.h"
#include "support/test_career.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kivo {

TEST(Market, OffersFiveHomeAndFiveForeignPlayersCheapestFirst) {
    const TestCareer career;
    Market& market = *career.game->market;
    // Repeated because the players are drawn afresh; the count staying at ten also shows that a
    // refresh replaces the old list.
    for (int i = 0; i < 20; ++i) {
        market.refreshPlayers();
        ASSERT_EQ(market.players.size(), 10U);
        EXPECT_EQ(std::ranges::count(market.players, career.club().country(),
                                     [](const auto& player) { return player->profile.nationality; }),
                  5);
        EXPECT_TRUE(std::ranges::is_sorted(market.players, {}, &Player::marketCost));
    }
}

TEST(Market, ADearerPlayerAsksForMoreReputation) {
    const TestCareer career;
    career.game->setReputation(15);
    const std::pair<std::shared_ptr<Player>, int> cases[] = {
        {makePlayer(30, 30, 1, 1), 0},    {makePlayer(50, 50, 1, 1), 15},   {makePlayer(60, 60, 1, 1), 30},
        {makePlayer(60, 60, 60, 60), 60}, {makePlayer(99, 99, 99, 99), 90},
    };
    for (const auto& [player, reputation] : cases) {
        EXPECT_EQ(Market::getRequiredRepuation(*player), reputation);
        // Reputation equal to what he asks is enough: at 15 the second player is willing and the
        // third, who asks for 30, is not.
        EXPECT_EQ(Market::isWillingToSign(*player), reputation <= 15);
    }
}

TEST(Market, WarnsANewcomerOfLongContractsOnce) {
    const TestCareer career;
    Market& market = *career.game->market;
    // A reference, so the additions below change the player's own contract.
    int& expiry = career.club().players.front()->currentContract->yearContractExpiring;
    expiry += 10;
    EXPECT_FALSE(market.takeLongContractsTip());

    expiry += 1;
    GameManager::randoShit->totalMatchesPlayed = 6;
    EXPECT_FALSE(market.takeLongContractsTip());
    GameManager::randoShit->totalMatchesPlayed = 5;
    // Eleven years are needed where ten were too few, and five matches are still early enough
    // where six were not. The refusals before this have not used the tip up.
    EXPECT_TRUE(market.takeLongContractsTip());
    EXPECT_FALSE(market.takeLongContractsTip());
}

} // namespace kivo
