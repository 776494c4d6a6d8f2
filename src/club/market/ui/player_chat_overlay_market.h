#pragma once

#include "shell/overlays/player_chat_overlay.h"

namespace kivo {

// A market player finds the club too small for him. Coins bring him to the table all the same.
class PlayerChatOverlayMarket : public kivo::PlayerChatOverlay {
    Q_OBJECT
    QML_NAMED_ELEMENT(PlayerChatOverlayMarketBase)
    KIVO_STATE(int, coins);

    static void load(const std::shared_ptr<Player>& player);

    Q_INVOKABLE void onClickPayCoins();

private:
    std::shared_ptr<Player> m_player;
};

} // namespace kivo
