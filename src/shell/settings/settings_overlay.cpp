/*
 * Opens the settings from the gear and answers their buttons. The sound switch itself lives in
 * `GameManager`: a click flips it there, and `updateUX` copies it back into the property that the
 * layout shows. The social links are read from the remote settings at the click, not when the
 * overlay opens.
 */
#include "shell/settings/settings_overlay.h"

#include "core/career/game_manager.h"
#include "engagement/checkpoints/ui/feedback_overlays.h"
#include "engagement/services/remote_settings_manager.h"
#include "engagement/sharing/ui/share_overlay.h"
#include "platform/device/device.h"
#include "shell/sound/sounds.h"

namespace kivo {

void SettingsOverlay::onSoundClicked() {
    GameManager::setSoundEnabled(!GameManager::soundEnabled());
    // This must follow the switch, which the music reads to choose between a track and silence.
    BackgroundMusic::update();
    updateUX();
}

void SettingsOverlay::onClickGetInTouch() {
    GetInTouchOverlay::load("main_menu_get_in_touch");
}

void SettingsOverlay::onClickShare() {
    ShareButton::onClickShare();
}

void SettingsOverlay::onClickFacebook() {
    Device::get().links->open(RemoteSettingsManager::get().fbPageURI);
}

void SettingsOverlay::onClickTwitter() {
    Device::get().links->open(RemoteSettingsManager::get().twitterURI);
}

void SettingsOverlay::updateUX() {
    version = "Version: " + Device::get().facts.appVersion;
    isSoundOn = GameManager::soundEnabled();
    emit changed();
}

void SettingsPrefab::onClick() {
    placeOnCanvas<SettingsOverlay>("SettingsOverlay");
}

} // namespace kivo
