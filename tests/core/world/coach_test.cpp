/*
 * Applies each coach's bonus to a fresh career and checks reputation, cash and coins against the
 * starting values, then checks that unlocking a coach stays within one career.
 */
#include "core/money/bank.h"
#include "core/money/coin_manager.h"
#include "support/test_career.h"

#include <gmock/gmock.h>

namespace kivo {
namespace {

TEST(Coach, PaysHisBonus) {
    const struct {
        Coach coach;
        int reputation, cash, coins;
        bool isEditable;
    } cases[] = {
        {Coach::REPUTATION_COACH, 2, 0, 0, true},
        {Coach::CASH_COACH, 0, 50'000, 0, true},
        {Coach::COINS_COACH, 0, 0, 5, true},
        {Coach::BIG_CASH_COACH, 0, 100'000, 0, true},
        {Coach::BIG_COINS_COACH, 0, 0, 10, true},
        {Coach::LEGACY_REPUTATION_COACH, 2, 0, 0, false},
        {Coach::LEGACY_CASH_COACH, 0, 50'000, 0, false},
        {Coach::LEGACY_COINS_COACH, 0, 0, 5, false},
    };
    // A new career starts at reputation 10, with 500,000 in the bank and 15 coins, so each row
    // lists only what its coach adds. Legacy coaches pay as their successors do but can't be
    // edited.
    for (const auto& [coach, reputation, cash, coins, isEditable] : cases) {
        SCOPED_TRACE(coach.spriteName);
        TestCareer career(LeagueType::SRI_LANKA);
        Game& game = *career.game;
        game.coach = coach;
        Coach::applyCoachAttrs(game);
        EXPECT_EQ(game.reputation(), 10 + reputation);
        EXPECT_EQ(game.bankBalance(), 500'000 + cash);
        EXPECT_EQ(game.coinManager->coins(), 15 + coins);
        EXPECT_EQ(Coach::isEditable(), isEditable);
    }
}

TEST(Coach, IsUnlockedForOneCareerOnly) {
    // This career ends with the statement, so the next line would see an unlocked coach only if
    // careers shared one list.
    TestCareer().game->coaches.back().isLocked = false;
    EXPECT_TRUE(TestCareer().game->coaches.back().isLocked);
}

} // namespace
} // namespace kivo
