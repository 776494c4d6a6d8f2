/*
 * Sells a player under scripted random draws and checks the bank, his team and the bid afterwards,
 * both when the price is paid and when it is refused.
 */
#include "club/sales/player_sale.h"

#include "support/scripted_draws.h"
#include "support/test_career.h"

#include <gtest/gtest.h>

namespace kivo {

TEST(PlayerSale, AHigherPriceIsPaidLessOftenAndARefusalEndsTheBid) {
    const struct {
        int box;
        int draw;
        // Zero stands for a refusal. Box 1 asks 110'000 and is paid on a draw of 75 but not on 76,
        // so a draw equal to the chance still succeeds.
        int paid;
    } cases[] = {{0, 100, 100'000}, {1, 75, 110'000}, {1, 76, 0}, {2, 50, 120'000},
                 {2, 51, 0},        {3, 25, 150'000}, {3, 26, 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.draw);
        const TestCareer career;
        const auto player = career.club().players.front();
        player->transferInterest = TransferInterest{"", "Rivals", 100'000, 3};
        const ScriptedDraws draws({each.draw});

        EXPECT_EQ(negotiateSale(player, getAskingPrices(100'000).at(each.box)), each.paid > 0);
        EXPECT_EQ(career.game->bankBalance(), 500'000 + each.paid);
        EXPECT_EQ(player->isUserTeamPlayer(), each.paid == 0);
        EXPECT_FALSE(player->transferInterest);
    }
}

} // namespace kivo
