/*
 * Sends a promo code on Yes, opens the publisher's social pages, and decides whether the tile
 * leading there is shown.
 */
#include "engagement/sharing/ui/promo_code_overlay.h"

#include "core/career/game_manager.h"
#include "core/saves/rando_shit_app_state_entity.h"
#include "core/saves/save_game_checkpoint.h"
#include "engagement/services/network.h"
#include "engagement/services/remote_settings_manager.h"
#include "platform/device/device.h"
#include "shell/start/device_state.h"

namespace kivo {

void PromoCodeOverlay::onStart() {
    // Captures the overlay, not the code, so what is sent is the text as it stands when Yes is
    // pressed.
    yesCallback = [this] {
        SaveGameCheckpoint::yesPleaseSave = true;
        Network::sendPromoCode(code);
    };
}

void PromoCodeOverlay::onClickFacebook() {
    Device::get().links->open(RemoteSettingsManager::get().fbPageURI);
}

void PromoCodeOverlay::onClickTwitter() {
    Device::get().links->open(RemoteSettingsManager::get().twitterURI);
}

void PromoCodeOverlay::onClickInstagram() {
    Device::get().links->open(RemoteSettingsManager::get().igPageURI);
}

void PromoCodePrefab::onStart() {
    // Decided once, at start. On an iOS release two matches played still hide the tile and three
    // show it; elsewhere it shows at once.
    setVisible(!GameManager::isIOSRelease || deviceState().totalMatchesPlayed > 2);
}

void PromoCodePrefab::onClick() {
    placeOnCanvas<PromoCodeOverlay>("PromoCodeOverlay");
}

} // namespace kivo
