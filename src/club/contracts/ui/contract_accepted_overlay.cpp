/*
 * Fills the overlay with the player's card and the last year of his contract, then plays a sound
 * shortly after it starts. It reads the contract from the player, so it must be loaded after the
 * signing has stored one.
 */
#include "club/contracts/ui/contract_accepted_overlay.h"

#include "core/player/player.h"
#include "shell/sound/sounds.h"

namespace kivo {

void ContractAcceptedOverlay::load(const std::shared_ptr<Player>& player, const Action& onClickAcknowledge) {
    placeOnCanvas<ContractAcceptedOverlay>("ContractAcceptedOverlay", [&](ContractAcceptedOverlay& overlay) {
        overlay.Initialize({}, {}, onClickAcknowledge);
        overlay.card = PlayerCard::of(player);
        overlay.expiryYear = player->currentContract.value().yearContractExpiring;
    });
}

void ContractAcceptedOverlay::onStart() {
    jobs.after(0.1, [] { Sounds::play(Sounds::SPIN); });
}

} // namespace kivo
