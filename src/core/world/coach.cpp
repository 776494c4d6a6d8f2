/*
 * Defines the coaches that a career can have, pays the season's bonus of the one it has, and saves
 * and restores that choice. A career holds its own copy of a coach, and the payout recognises it
 * by name and picture, so a change to isLocked in the copy does not affect the bonus. Saving
 * relies on the picture and the lock alone, and the texts are taken afresh from the constants on
 * loading.
 */
#include "core/world/coach.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/money/bank.h"
#include "core/money/coin_manager.h"
#include "foundation/archive/archive.h"

#include <algorithm>
#include <array>

namespace kivo {
namespace {

constexpr std::string_view LEGACY_PITCH =
    "Pick me to coach your team & you will start off with a reputation boost! This means you will be able to sign "
    "better players";

} // namespace

// The texts are views of string literals, which last for the whole run, so a copy of a coach stays
// valid on its own. The final true sets isLocked.
constinit const Coach Coach::REPUTATION_COACH{"Devraj Kolhatkar",
                                              "coaches/indian_man",
                                              "+2 Reputation",
                                              "icons/reputation",
                                              "Pick me for some increased reputation at the start of every season. "
                                              "Higher reputation means you will attract better players to your team!",
                                              true};
constinit const Coach Coach::CASH_COACH{"Walter Pennywick", "coaches/old_man", "+50k Cash", "icons/coins/cash_2",
                                        "Pick me for some extra cash at the start of every season. Cash is king in "
                                        "Bailcraft & used to upgrade your club, buy players etc!"};
constinit const Coach Coach::COINS_COACH{"Ollie Brackwell", "coaches/young_man", "+5 Coins", "icons/coins/coin",
                                         "Pick me for a few extra coins at the start of every season. Coins let you "
                                         "perform special actions like immediately heal an injured player!"};
constinit const Coach Coach::BIG_CASH_COACH{
    "Everton Belgrove",
    "coaches/black_man",
    "+100k Cash",
    "icons/coins/pile_med",
    "Pick me for lots of extra cash at the start of every season. I promise you won't regeret it!",
    true};
constinit const Coach Coach::BIG_COINS_COACH{
    "Maya Thornleigh",
    "coaches/woman",
    "+10 Coins",
    "icons/coins/sack",
    "Pick me for lots of extra coins at the start of every season. Coins are king when you are a Bailcraft!",
    true};
// Shares its name with REPUTATION_COACH, so the picture is what keeps the two unequal.
constinit const Coach Coach::LEGACY_REPUTATION_COACH{
    "Devraj Kolhatkar", "coaches/legacy_reputation", "+10 Club Reputation", "icons/reputation",
    "Pick me to coach your team & you will start off with a reputation boost! This means you will be able to sign "
    "better players!"};
constinit const Coach Coach::LEGACY_CASH_COACH{"Hugh Marlstone", "coaches/legacy_cash", "+50k Starting Bank Balance",
                                               "icons/coins/cash_2", LEGACY_PITCH};
constinit const Coach Coach::LEGACY_COINS_COACH{"Ollie Brackwell", "coaches/legacy_coins", "+5 Starting Coins",
                                                "icons/coins/coin", LEGACY_PITCH};

std::vector<Coach> Coach::getAllCoaches() {
    return {COINS_COACH, CASH_COACH, REPUTATION_COACH, BIG_CASH_COACH, BIG_COINS_COACH};
}

void Coach::applyCoachAttrs(Game& game) {
    const Coach& coach = game.coach;
    if (coach == REPUTATION_COACH || coach == LEGACY_REPUTATION_COACH) {
        game.setReputation(game.reputation() + 2);
    } else if (coach == CASH_COACH || coach == LEGACY_CASH_COACH) {
        game.bank->processOtherIncome(Money::FIFTY_THOUSAND);
    } else if (coach == BIG_CASH_COACH) {
        game.bank->processOtherIncome(Money::HUNDRED_THOUSAND);
    } else {
        // Whatever coach is left is paid in coins: 10 for BIG_COINS_COACH, 5 for COINS_COACH and
        // LEGACY_COINS_COACH. A new coach with another kind of bonus needs a branch above, or it
        // would get 5 coins.
        game.coinManager->addCoins(coach == BIG_COINS_COACH ? 10 : 5);
    }
}

bool Coach::isEditable() {
    const Coach& coach = GameManager::game().coach;
    // A career that gave up a legacy coach could not pick it again, since getAllCoaches leaves the
    // legacy ones out.
    return coach != LEGACY_REPUTATION_COACH && coach != LEGACY_CASH_COACH && coach != LEGACY_COINS_COACH;
}

// The picture tells the eight coaches apart, so the rest comes from the table.
void Coach::savedFields(Archive& archive) {
    const std::array table{REPUTATION_COACH,  CASH_COACH,        COINS_COACH,
                           BIG_CASH_COACH,    BIG_COINS_COACH,   LEGACY_REPUTATION_COACH,
                           LEGACY_CASH_COACH, LEGACY_COINS_COACH};
    std::string picture(spriteName);
    archive.field("spriteName", picture);
    const auto* entry = std::ranges::find(table, picture, &Coach::spriteName);
    // Must come before the copy below, since a picture that matches nothing leaves `entry` at the
    // end of the table, where there is no coach to copy.
    archive.require(entry != table.end(), "there is no such coach");
    if (archive.isReading()) {
        *this = *entry;
    }
    // Comes after the copy from the table, which resets isLocked to the constant's value. In the
    // other order, a BIG_CASH_COACH unlocked in this career would load as locked again.
    archive.field("isLocked", isLocked);
}

} // namespace kivo
