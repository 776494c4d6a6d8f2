/*
 * Seeds the form from the device state when the scene starts and keeps the edits in the scene's
 * own fields. Only Next writes them back, so edits that are not followed by Next never reach the
 * device state.
 */
#include "shell/new_game/your_details_scene.h"

#include "core/career/user.h"
#include "core/saves/rando_shit_app_state_entity.h"
#include "engagement/analytics/kivo_analytics.h"
#include "engagement/analytics/log_keys.h"
#include "engagement/services/invite_friends_manager.h"
#include "shell/new_game/new_game.h"
#include "shell/start/device_state.h"

namespace kivo {

void YourDetailsScene::onStart() {
    yourName = qs(deviceState().playerName);
    yourEmailAddress = qs(deviceState().playerEmail);
}

void YourDetailsScene::onNameEdited(const QString& name) {
    yourName = name;
    KivoAnalytics::logEvent(LogKeys::EVENT_PLAYER_NAME_ENTERED);
    // `areDetailsValid` is computed and has no setter, so QML reads it again only when this signal
    // tells it to.
    emit changed();
}

void YourDetailsScene::onEmailEdited(const QString& address) {
    yourEmailAddress = address;
    KivoAnalytics::logEvent(LogKeys::EVENT_PLAYER_EMAIL_ENTERED);
    emit changed();
}

void YourDetailsScene::onClickNext() {
    deviceState().playerName = yourName.toStdString();
    deviceState().playerEmail = yourEmailAddress.toStdString();
    // Runs after both details are stored and before the next screen loads.
    InviteFriendsManager::hookInReferrerAPI();
    loadFirstNewGameScreen();
}

bool YourDetailsScene::areDetailsValid() const {
    return !yourName.isEmpty() && User::isValidEmailAddress(yourEmailAddress.toStdString());
}

} // namespace kivo
