/*
 * Sets up a career on screen for the tests of the market, training, academy and player screens,
 * with steps they share. The constructor plays through a new career and fills the squad, and the
 * helpers then rig bids, packs and coins before opening the screen that shows them.
 */
#pragma once

#include "club/training/training.h"
#include "core/money/coin_manager.h"
#include "core/player/player.h"
#include "playtest/career_on_screen.h"
#include "shell/navigation/navigation.h"
#include "support/test_career.h"

namespace kivo {

// A saved career with twenty-five players, of whom the first has a long name and many chips.
class BuildingASquad : public CareerOnScreen {
protected:
    BuildingASquad() {
        game.runFile("journeys/steps/new_career.play");
        while (club().getSquadSize() < 25) {
            club().addPlayer(makePlayer(40, 40, 20, 20));
            // The added players take over the star's contract terms, so they expire when his does.
            club().players.back()->currentContract = star().currentContract;
        }
        star().setName("Venkatanarasimha Wickramasinghe");
        star().currentSkill.attributes = {BattingAttribute::POOR_AGAINST_SPIN, BattingAttribute::SPECIALIST_CHASING,
                                          BowlingAttribute::PARTNERSHIP_BREAKER, MentalAttribute::TIRED};
    }

    // Looked up at each call: after a sale it is the next player in the list, and after a restart
    // the loaded one.
    static Player& star() { return *club().players.front(); }

    static void bidFor(int place) {
        club().players.at(place)->transferInterest =
            TransferInterest{club().spriteName, "Thiruvananthapuram Kookaburras", 100'000, 3};
    }

    void openBid(int place) {
        // The bid must be there before the squad screen opens, as its Sell button leads to the
        // talks.
        bidFor(place);
        game.run("open roster_user\ndismiss\ntap Sell\nscene player_transfer_negotiation");
    }

    // Afterwards the ticker leaves a rigged list alone.
    void fillTimedLists() {
        game.run("tap Market\nexpect \"New players available\"\ndismiss\nwait 1\nback\nscene main_menu\ndismiss");
    }

    void openPacks(const std::vector<std::shared_ptr<TrainingItem>>& packs) {
        fillTimedLists();
        career().training->trainingItems = packs;
        career().coinManager->setCoins(100);
        game.run("tap Training\nscene training\ndismiss\ntap \"Training Packs\"");
    }

    void restart() {
        // Passing through the main menu saves the career; closed elsewhere, it could come back
        // without its latest changes.
        Navigation::loadMainMenu();
        restartAndContinue();
    }
};

} // namespace kivo
