/*
 * Opens a player's message, with his words as the help text and no title of its own, and fills the
 * card beside it at opening.
 */
#include "shell/overlays/player_chat_overlay.h"

namespace kivo {

PlayerChatOverlay& PlayerChatOverlay::load(const std::shared_ptr<Player>& player, std::string_view speech,
                                           Action onClickAcknowledge) {
    return placeOnCanvas<PlayerChatOverlay>("PlayerChatOverlay", [&](PlayerChatOverlay& overlay) {
        overlay.Initialize({}, speech, std::move(onClickAcknowledge));
        overlay.card = PlayerCard::of(player);
    });
}

} // namespace kivo
