/*
 * Opens the question whether to release a player, with his card and the refund; on Yes he is
 * released first and onReleased runs after that.
 */
#include "club/squad/ui/release_player_overlay.h"

#include "club/squad/squad.h"

namespace kivo {

void ReleasePlayerOverlay::load(const std::shared_ptr<Player>& player, const Action& onReleased) {
    // Captures by value, as it runs after load has returned.
    const Action release = [player, onReleased] {
        squad::release(player);
        perform(onReleased);
    };
    placeOnCanvas<ReleasePlayerOverlay>("ReleasePlayerOverlay", [&](ReleasePlayerOverlay& overlay) {
        overlay.Initialize("Release Player?", "He will leave the club for good.", release, {}, "Release", "Keep");
        overlay.card = PlayerCard::of(player);
        overlay.feeReceived = squad::getReleaseRefund(*player);
    });
}

} // namespace kivo
