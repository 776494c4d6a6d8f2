#pragma once

#include "shell/overlays/yes_no_overlay.h"
#include "shell/player_card/player_card.h"

namespace kivo {

// Shows what releasing a player would bring, and releases him on Yes.
class ReleasePlayerOverlay : public kivo::YesNoOverlay {
    Q_OBJECT
    QML_NAMED_ELEMENT(ReleasePlayerOverlayBase)
    KIVO_STATE(kivo::PlayerCard, card);
    KIVO_STATE(int, feeReceived);

    static void load(const std::shared_ptr<Player>& player, const Action& onReleased);
};

} // namespace kivo
