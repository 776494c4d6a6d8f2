/*
 * Makes up an offer from a randomly picked league club other than the user's, and lists the
 * offer's fields for the archive. The bidder's name and sprite are held as strings, so an offer
 * keeps no link to the club.
 */
#include "core/player/transfer_interest.h"

#include "core/career/game_manager.h"
#include "core/exceptions.h"
#include "core/player/player_contract.h"
#include "core/team/team.h"
#include "core/utils/coin_flip.h"
#include "foundation/archive/archive.h"
#include "season/league/league.h"

namespace kivo {

TransferInterest TransferInterest::getTransferInterestForPlayer(const Player& player) {
    const League& league = GameManager::league();
    auto rivals = league.teams;
    // The erasure works on a copy, so the league keeps the user's club while the draw cannot pick
    // it.
    std::erase(rivals, league.playerTeam);
    if (rivals.empty()) {
        throw KivoShouldNotBeHereException();
    }
    const auto bidder = CoinFlip::pick(rivals);
    // The bid is what remains of the player's contract value.
    return {bidder->spriteName, bidder->name, PlayerContract::getPlayerContractValueRemaining(player),
            rng::range(3, 7)};
}

void TransferInterest::savedFields(Archive& archive) {
    archive.field("teamInterestedSpriteName", teamInterestedSpriteName);
    archive.field("teamInterestedName", teamInterestedName);
    archive.field("bidAmount", bidAmount);
    archive.field("matchesLeft", matchesLeft);
}

} // namespace kivo
