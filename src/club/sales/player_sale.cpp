/*
 * Settles a bid for a player, by a sale at the bid, or by a draw on a higher price that ends in a
 * sale or in nothing. Either way the bid is closed and a save is requested.
 */
#include "club/sales/player_sale.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/money/bank.h"
#include "core/player/player.h"
#include "core/saves/save_game_checkpoint.h"
#include "core/team/team.h"
#include "foundation/random.h"
#include "foundation/saturate.h"

namespace kivo {
namespace {

void closeBid(Player& player) {
    player.transferInterest.reset();
    SaveGameCheckpoint::yesPleaseSave = true;
}

} // namespace

std::array<AskingPrice, 4> getAskingPrices(int bid) {
    const auto raisedBy = [bid](float share) {
        // A bid of 1000 gives the prices 1000, 1100, 1200 and 1500.
        return saturatingAdd(bid, truncateToInt(static_cast<float>(bid) * share));
    };
    return {{{bid, 100}, {raisedBy(0.1F), 75}, {raisedBy(0.2F), 50}, {raisedBy(0.5F), 25}}};
}

void sellPlayer(const std::shared_ptr<Player>& player, int amount) {
    closeBid(*player);
    GameManager::bank().processOtherIncome(amount);
    GameManager::game().playerTeam()->removePlayer(player);
}

bool negotiateSale(const std::shared_ptr<Player>& player, const AskingPrice& price) {
    // With a chance of 75, a draw of 75 still sells him and a draw of 76 ends the talks.
    if (price.probabilityOfAcceptance < rng::range(1, 101)) {
        closeBid(*player);
        return false;
    }
    sellPlayer(player, price.amount);
    return true;
}

} // namespace kivo
