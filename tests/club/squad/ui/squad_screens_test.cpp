/*
 * Drives the squad screen by its buttons and checks the club, the bank and the coins behind it.
 * The fixture opens the screen once, and each test then changes players directly and opens it
 * again, so that the screen is built from the changed state before anything is tapped.
 */
#include "core/money/coin_manager.h"
#include "core/player/player.h"
#include "core/saves/save_game_checkpoint.h"
#include "playtest/career_on_screen.h"
#include "season/seasons/season.h"
#include "support/played_matches.h"
#include "support/test_career.h"

#include <gtest/gtest.h>

namespace kivo {
namespace {

class SquadScreen : public CareerOnScreen {
protected:
    SquadScreen() { game.run("open roster_user\ndismiss"); }

    void reopen() { game.run("open roster_user\nscene roster_user"); }
};

TEST_F(SquadScreen, ReordersNamesTheCaptainAndMarksThoseOutOfPosition) {
    // The twelfth man gives the opener a place outside the eleven to move to.
    club().addPlayer(makePlayer(50, 50, 50, 50));
    const auto opener = club().players[0];
    opener->batsmanType = BatsmanType::TOP_ORDER_RIGHT_HAND;
    const auto isOutOfPosition = [&] {
        return opener->currentSkill.hasAttribute(BattingAttribute::BATTING_OUT_OF_POSITION);
    };
    reopen();
    // Cleared here so that the swap itself must ask for the save.
    SaveGameCheckpoint::yesPleaseSave = false;

    game.run("expect Substitutes\ntap @swap 1\ntap @swap 11");
    // Positions count from zero while the buttons count from one: swapping 1 with 11 puts him at
    // 10, the last place in the eleven.
    EXPECT_EQ(club().positionOf(*opener), 10);
    EXPECT_TRUE(isOutOfPosition());
    EXPECT_TRUE(SaveGameCheckpoint::yesPleaseSave);

    game.tap({"Move down", 11});
    // At 11 he is a substitute, and a batsman who isn't in the eleven is not out of position.
    EXPECT_EQ(club().positionOf(*opener), 11);
    EXPECT_FALSE(isOutOfPosition());

    // Without a captain beforehand, the check below can pass only through the tap.
    club().teamCaptain.reset();
    reopen();
    game.tap({"Make captain", 2});
    EXPECT_EQ(club().teamCaptain, club().players[1]);
}

TEST_F(SquadScreen, QuickActionsTakeTheirCoins) {
    Player& player = *club().players[0];
    player.injuryStatus = {.injuryDuration = 2, .injury = "Ankle sprain"};
    player.currentSkill.addAttributeIfAbsent(MentalAttribute::TIRED);
    player.currentContract->isPlanningToRetireAtEndOfContract = true;
    reopen();
    game.galleryShot("roster_user_needs");
    game.run(R"(
        tap "Heal"
        tap @yes
        tap "Boost"
        tap @yes
        tap "Don't Retire"
        tap @yes
        expect "Not Enough Coins!"
    )");
    EXPECT_FALSE(player.isInjured());
    EXPECT_FALSE(player.currentSkill.hasAttribute(MentalAttribute::TIRED));
    // Healing and boosting cost 6 coins together, and what is left is too little for the third
    // action, which must leave his plan to retire as it was.
    EXPECT_TRUE(player.currentContract->isPlanningToRetireAtEndOfContract);
    EXPECT_EQ(GameManager::game().coinManager->coins(), CoinManager::STARTING_COINS - 6);
}

TEST_F(SquadScreen, AContractThatEndsCanBeReleasedBeforeTheLastRound) {
    // Everyone else is bound until 2030, so a release button can belong only to the leaver.
    for (const auto& player : club().players) {
        player->currentContract->yearContractExpiring = 2030;
    }
    const auto leaver = club().players[0];
    leaver->currentContract->yearContractExpiring = GameManager::game().currentYear();
    reopen();
    EXPECT_FALSE(game.canTap("Release"));

    while (GameManager::currentSeason().getRoundsRemaining() > 1) {
        playRound();
    }
    // Worked out before the tap, while he still has his contract: the release adds half of its
    // remaining value to the bank.
    const int expected =
        GameManager::game().bankBalance() + PlayerContract::getPlayerContractValueRemaining(*leaver) / 2;
    reopen();
    game.tap("Release");
    game.galleryShot("overlay_release_player");
    game.run("tap @yes\nexpect \"1 more player needed\"");
    EXPECT_FALSE(club().hasPlayer(*leaver));
    EXPECT_EQ(GameManager::game().bankBalance(), expected);
}

} // namespace
} // namespace kivo
