/*
 * Checks the limits of the stadium works: prices paid to the last unit, a top level, a ticket
 * price kept in range and a pitch that has to be earned. The functions under test take no career,
 * so each test first creates a TestCareer for them to work on.
 */
#include "club/stadium/stadium_works.h"

#include "core/money/bank.h"
#include "core/saves/save_game_checkpoint.h"
#include "core/team/stadium.h"
#include "support/played_matches.h"
#include "support/test_career.h"

#include <gtest/gtest.h>

namespace kivo {

TEST(StadiumWorks, EachBlockTakesItsExactPriceUntilTenStand) {
    const TestCareer career;
    Game& game = *career.game;
    int refusals = 0;
    for (const int cost : {200'000, 500'000, 1'000'000, 1'500'000, 200'000, 2'500'000, 3'500'000, 500'000, 1'000'000}) {
        // One short of the price must be refused with the balance untouched and no save asked for;
        // the exact price must go through and leave zero. The refused try comes first, so the same
        // block is still for sale on the second.
        for (const int balance : {cost - 1, cost}) {
            game.bank->setBalance(balance);
            SaveGameCheckpoint::yesPleaseSave = false;
            stadium_works::buyNextBlock({}, [&] { ++refusals; });
            EXPECT_EQ(game.bankBalance(), balance == cost ? 0 : balance);
            EXPECT_EQ(SaveGameCheckpoint::yesPleaseSave, balance == cost);
        }
    }
    EXPECT_EQ(refusals, 9);
    EXPECT_EQ(game.stadium->level, 10);
    EXPECT_EQ(game.reputation(), 28);
    EXPECT_FALSE(stadium_works::nextBlockCost());
}

TEST(StadiumWorks, TheTicketPriceStopsAtItsLimits) {
    const TestCareer career;
    stadium_works::changeTicketPrice(-12);
    EXPECT_EQ(career.game->stadium->ticketPrice, 0);
    // The change is added to the current price: from 0 it would reach 151 and is held at 150.
    stadium_works::changeTicketPrice(151);
    EXPECT_EQ(career.game->stadium->ticketPrice, 150);
}

TEST(StadiumWorks, ThePitchIsEarnedAboveTheLastDivision) {
    const TestCareer career;
    bool& isUnlocked = career.game->stadium->isPitchCustomisationUnlocked;
    stadium_works::unlockPitchIfEarned();
    EXPECT_FALSE(isUnlocked);

    playEightClubSeasons(1);
    // The season just played may have unlocked the pitch already, so the flag is cleared to make
    // the next call prove itself.
    isUnlocked = false;
    stadium_works::unlockPitchIfEarned();
    EXPECT_TRUE(isUnlocked);
}

} // namespace kivo
