/*
 * Plays league seasons by tapping through the menus, choosing the taps from the state of the
 * career. Before a match it runs errands one at a time, looking at the career afresh after each,
 * until none is left. Errands begin and end on the main menu, which is what lets them follow one
 * another. Once the season is at its end, its closing screens are walked through to the main menu
 * of the next.
 */
#include "playtest/season_player.h"

#include "club/market/market.h"
#include "club/sponsors/sponsoring.h"
#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/money/coin_manager.h"
#include "core/player/player.h"
#include "core/team/team.h"
#include "playtest/match_player.h"
#include "playtest/playtest.h"
#include "season/seasons/season.h"

namespace kivo {
namespace {

// Far more than any squad needs between two matches.
constexpr int MOST_ERRANDS = 100;
constexpr int CHEAPEST_CASH_IN_COINS = 10;

Game& career() {
    return GameManager::game();
}

// This is the team's own list and not a copy, so a position in it holds only until a tap changes
// the squad.
const std::vector<std::shared_ptr<Player>>& squad() {
    return career().playerTeam()->players;
}

bool hasExpired(const std::shared_ptr<Player>& player) {
    return player->currentContract->isContractExpired();
}

bool isFit(const std::shared_ptr<Player>& player) {
    return !player->isInjured() && !player->isUnavailable();
}

void settleOnMainMenu(Playtest& game) {
    game.scene("main_menu");
    game.dismiss();
}

// Must start on the main menu. Back is tapped as often as it takes to return there, so an errand
// may end several screens deep or on the main menu itself.
void visit(Playtest& game, const char* tile, const Action& errand) {
    game.tap(tile);
    game.dismiss();
    errand();
    for (game.dismiss(); !game.isOn("main_menu"); game.dismiss()) {
        game.tap("@back");
    }
}

void agreeContract(Playtest& game) {
    game.scene("player_contract_negotiation");
    game.run("dismiss\ntap \"Offer Contract\"\nexpect \"Signed until\"\ntap @acknowledge");
}

// The daily reward brings coins, and the market new players.
void comeBackTomorrow(Playtest& game) {
    const bool isSecondSlot = GameManager::slotBeingUsed == SaveGameSlot::SLOT_2;
    // 86460 seconds are a day and a minute, so the date moves on whatever the hour.
    game.run("restart 86460\nexpect Continue\ndismiss");
    // With two Continue buttons the second belongs to the second slot. If that slot holds the only
    // save there is just one button, so number 2 is used only when it can be tapped.
    game.tap({"Continue", isSecondSlot && game.canTap({"Continue", 2}) ? 2 : 1});
    settleOnMainMenu(game);
    visit(game, "Market", [&] { game.wait(2); });
}

// One call makes one purchase or gains one day. If the balance is still too low, the errand loop
// comes here again.
void raiseCash(Playtest& game) {
    if (career().coinManager->coins() < CHEAPEST_CASH_IN_COINS) {
        comeBackTomorrow(game);
    } else {
        visit(game, "@coinBalance", [&] { game.tap({"Buy", 1}); });
    }
}

// The squad's rows with these two buttons are those of expired contracts, and in a last round of expiring ones too.
void settleContract(Playtest& game) {
    const bool isLastRound = GameManager::currentSeason().getRoundsRemaining() == 1;
    // Someone has to match, which runErrand ensures by calling this only when a contract has
    // expired. The first match must also be the topmost row with the buttons, since number 1 is
    // tapped. The copied pointer keeps the player alive after a release.
    const auto player = *std::ranges::find_if(squad(), [&](const auto& listed) {
        return hasExpired(listed) || (isLastRound && listed->currentContract->isContractExpiringThisSeason());
    });
    // Price and tax together may take up to a third of the balance. With 900 in the bank, 250 plus
    // 50 is renewed, but 260 plus 50 is released.
    const bool isKept = !player->currentContract->isPlanningToRetireAtEndOfContract &&
                        player->marketCost() + player->marketTax <= career().bankBalance() / 3;
    visit(game, "Squad", [&] {
        game.tap({isKept ? "Renew" : "Release", 1});
        if (isKept) {
            agreeContract(game);
        } else {
            game.tap("@yes");
        }
    });
}

void signOrSaveUp(Playtest& game) {
    bool hasSigned = false;
    visit(game, "Market", [&] {
        game.wait(2);
        const auto& offered = career().market->players;
        // The test for an empty list must come first, as front needs an element. Only the first
        // player offered is weighed.
        hasSigned = !offered.empty() && Market::isWillingToSign(*offered.front()) &&
                    offered.front()->marketCost() <= career().bankBalance();
        if (hasSigned) {
            game.tap({"@offer", 1});
            agreeContract(game);
        }
    });
    // Waits until visit has returned, because raising cash starts from the main menu too.
    if (!hasSigned) {
        raiseCash(game);
    }
}

void findOneMoreFitPlayer(Playtest& game) {
    if (std::ranges::any_of(squad(), &Player::isInjured) &&
        career().coinManager->coins() >= CoinManager::HEAL_INJURY_COST) {
        visit(game, "Squad", [&] { game.run("tap Heal 1\ntap @yes"); });
    } else {
        signOrSaveUp(game);
    }
}

// Does the most pressing thing that stands between the club and its next match. False when there is none.
bool runErrand(Playtest& game) {
    const auto firstUnfit = std::ranges::find_if_not(squad(), isFit) - squad().begin();
    // The order matters: debt is cleared before anything that spends, and contracts are settled
    // before fit players are counted, since a release shrinks the squad.
    if (career().bankBalance() < 0) {
        raiseCash(game);
    } else if (std::ranges::any_of(squad(), hasExpired)) {
        settleContract(game);
    } else if (std::ranges::count_if(squad(), isFit) < Team::STARTING_PLAYERS) {
        findOneMoreFitPlayer(game);
    } else if (firstUnfit < Team::STARTING_PLAYERS) {
        // Enough players are fit, or the branch above would have run, so an unfit starter means
        // that a fit one sits further down. Buttons count from 1: positions 2 and 13 tap swaps 3
        // and 14.
        const auto substitute =
            std::find_if(squad().begin() + Team::STARTING_PLAYERS, squad().end(), isFit) - squad().begin();
        visit(game, "Squad", [&] {
            game.tap({"@swap", static_cast<int>(firstUnfit) + 1});
            game.tap({"@swap", static_cast<int>(substitute) + 1});
        });
    } else if (career().sponsoring->isSponsorSlotOpen(SponsorSlotEnum::SLOT_1)) {
        visit(game, "Sponsors", [&] { game.run("tap Sign 1\ndismiss\ntap \"Sign Sponsor\"\ntap @yes"); });
    } else {
        return false;
    }
    return true;
}

void playLeagueMatch(Playtest& game) {
    for (int errands = 0; runErrand(game); ++errands) {
        // Checked after an errand has run, so the 101st in a row is the one that fails.
        if (errands == MOST_ERRANDS) {
            throw PlaytestFailure("The club cannot be made ready for its next match");
        }
    }
    game.run("tap \"Match Center\"\ndismiss\ntap @playLeague\ntap \"Select Lineup\"");
    playMatch(game);
    game.run("tap Next\nscene attribute_growth\ndismiss\ntap Next");
    if (!GameManager::currentSeason().isEndOfSeason()) {
        settleOnMainMenu(game);
    }
}

void endSeason(Playtest& game) {
    // This is the way in when the season was already over as playSeasons began. After a last match
    // the closing screens may follow directly.
    if (game.isOn("main_menu")) {
        game.run("tap \"Match Center\"\ndismiss\ntap \"Finish Season\"");
    }
    game.run("scene end_season\ndismiss");
    // A promotion or a relegation is announced first.
    if (game.waitUntil([&] { return game.canTap("Continue"); }, 5)) {
        game.tap("Continue");
    }
    game.run("expect \"Total Cash\"\nwait 2\ndismiss\ntap \"End Season\"\ndismiss");
    if (game.isOn("champions_league")) {
        game.run("expect \"Congratulations on qualifying\"\ndismiss\ntap \"Start Season\"");
    }
    settleOnMainMenu(game);
}

} // namespace

void playSeasons(Playtest& game, int count) {
    settleOnMainMenu(game);
    for (int season = 0; season < count; ++season) {
        // A season already under way counts as the first of the seasons to play.
        while (!GameManager::currentSeason().isEndOfSeason()) {
            playLeagueMatch(game);
        }
        endSeason(game);
    }
}

} // namespace kivo
