/*
 * Declares a player chat overlay that also shows the year in which the new contract expires, and
 * runs the given action on acknowledgement.
 */
#pragma once

#include "shell/overlays/player_chat_overlay.h"

namespace kivo {

// Celebrates a signature.
class ContractAcceptedOverlay : public kivo::PlayerChatOverlay {
    Q_OBJECT
    QML_NAMED_ELEMENT(ContractAcceptedOverlayBase)
    KIVO_STATE(int, expiryYear);

    static void load(const std::shared_ptr<Player>& player, const Action& onClickAcknowledge);

protected:
    void onStart() override;
};

} // namespace kivo
