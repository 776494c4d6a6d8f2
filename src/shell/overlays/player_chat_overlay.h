/*
 * Declares an alert in which a player speaks: his card stands next to a text that is typed out,
 * and the button works as in the base class.
 */
#pragma once

#include "shell/overlays/alert_overlay.h"
#include "shell/player_card/player_card.h"

namespace kivo {

// A player has something to say.
class PlayerChatOverlay : public kivo::AlertOverlay {
    Q_OBJECT
    QML_NAMED_ELEMENT(PlayerChatOverlayBase)
    KIVO_STATE(kivo::PlayerCard, card);

    static PlayerChatOverlay& load(const std::shared_ptr<Player>& player, std::string_view speech,
                                   Action onClickAcknowledge = {});

protected:
    bool animateHelpText() const override { return true; }
};

} // namespace kivo
