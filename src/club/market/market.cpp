/*
 * Generates the players on offer, tells whether each would join, and decides when to warn about
 * long contracts. A new list holds five home and five foreign players from rising bands of
 * ability, sorted by cost. Changing the list through refreshPlayers requests a save, and
 * regenerate also restarts the countdown.
 */
#include "club/market/market.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/money/money.h"
#include "core/player/player.h"
#include "core/saves/rando_shit_app_state_entity.h"
#include "core/saves/save_game_checkpoint.h"
#include "core/team/team.h"
#include "foundation/archive/archive.h"
#include "foundation/random.h"
#include "generation/players/player_generator.h"

#include <algorithm>

namespace kivo {
namespace {

// Both bounds are included.
struct OvrRange {
    int lowest;
    int highest;
};

constexpr OvrRange HOME_PLAYERS[] = {{20, 21}, {23, 29}, {30, 39}, {40, 49}, {50, 79}};
constexpr OvrRange FOREIGN_PLAYERS[] = {{30, 31}, {32, 39}, {40, 49}, {40, 74}, {60, 79}};

std::shared_ptr<Player> generatePlayer(const Country& country, OvrRange range) {
    // The upper bound of rng::range is left out, hence the added 1: the band {20, 21} gives 20 or
    // 21.
    const int ovr = rng::range(range.lowest, range.highest + 1);
    const PlayerRole role = PlayerRole::getRandomPlayerRoleWithRealLifeProbability();
    return PlayerGenerator::genPlayer(role, BowlingStyle::getRandomBowlingStyle(), country, ovr);
}

} // namespace

void Market::refreshPlayers() {
    const Country& home = GameManager::game().playerTeam()->country();
    players.clear();
    for (const OvrRange range : HOME_PLAYERS) {
        players.push_back(generatePlayer(home, range));
    }
    for (const OvrRange range : FOREIGN_PLAYERS) {
        players.push_back(generatePlayer(Country::getRandomCountryExcept(home), range));
    }
    // Done last, as the bands overlap and cost need not follow the order of generation.
    std::ranges::stable_sort(players, {}, &Player::marketCost);
    SaveGameCheckpoint::yesPleaseSave = true;
}

void Market::regenerate(DateTime now) {
    refreshPlayers();
    lastMarketGenerationTime = now;
}

void Market::removePlayer(const std::shared_ptr<Player>& player) {
    // The argument may be an entry of the list, so it must not be read while the list is moving.
    if (const auto found = std::ranges::find(players, player); found != players.end()) {
        players.erase(found);
    }
}

bool Market::takeLongContractsTip() {
    const auto& squad = GameManager::game().playerTeam()->players;
    if (marketBuyingTipsShown || GameManager::randoShit->totalMatchesPlayed > 5 || squad.size() < 3) {
        return false;
    }
    std::int64_t laterYears = 0;
    for (const auto& player : squad) {
        if (const auto& contract = player->currentContract) {
            laterYears += std::int64_t{contract->yearContractExpiring} - contract->yearContractSigned;
        }
    }
    // True when contracts run for a year or more on average: a squad of 15 needs a sum of 15.
    // Players without a contract add nothing but still count in the size. A false result is not
    // final, so later calls check again.
    marketBuyingTipsShown = laterYears >= std::ssize(squad);
    return marketBuyingTipsShown;
}

bool Market::isWillingToSign(const Player& player) {
    return GameManager::disablePlayerSigningReqs || GameManager::game().reputation() >= getRequiredRepuation(player);
}

int Market::getRequiredRepuation(const Player& player) {
    const int cost = player.marketCost();
    // The division comes first and drops the remainder. Up to 80,000 no reputation is needed;
    // 95,000 gives 9 * 5 - 25 = 20, 150,000 gives 50, and from 230,000 the result stays at 90.
    return cost <= 8 * Money::TEN_THOUSAND ? 0 : std::min(cost / Money::TEN_THOUSAND * 5 - 25, 90);
}

void Market::savedFields(Archive& archive) {
    archive.field("marketBuyingTipsShown", marketBuyingTipsShown);
    archive.field("players", players);
    archive.field("lastMarketGenerationTime", lastMarketGenerationTime);
}

} // namespace kivo
