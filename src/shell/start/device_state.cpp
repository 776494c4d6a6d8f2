/*
 * Reads the state kept for the device on first use and writes it out on request. `deviceState`
 * fills `GameManager::randoShit` when it is unset and afterwards returns that same object, so
 * changes made through the reference are shared.
 */
#include "shell/start/device_state.h"

#include "core/career/game_manager.h"
#include "core/saves/rando_shit_app_state_definition.h"
#include "foundation/jobs/worker.h"
#include "foundation/log.h"
#include "shell/overlays/alert_overlay.h"

namespace kivo {

RandoShitAppStateEntity& deviceState() {
    if (GameManager::randoShit) {
        return *GameManager::randoShit;
    }
    RandoShitAppStateDefinition& store = RandoShitAppStateDefinition::definition;
    try {
        GameManager::randoShit = store.getEntity();
    } catch (const std::exception& error) {
        logging::error(error.what());
        // A fresh entity means callers always get a state to work with. As the pointer is now set,
        // later calls neither read the file nor raise the alert again.
        GameManager::randoShit = std::make_shared<RandoShitAppStateEntity>();
        AlertOverlay::load("Cannot Open Profile",
                           "The file with your manager's details cannot be opened, and has been "
                           "left as it is. You can play on, but changes to those details will not be kept.");
    }
    if (store.takeMovedAsideNotice()) {
        AlertOverlay::load("Profile Damaged",
                           "The file with your manager's details could not be read, so they start "
                           "afresh. It has been kept in the game's data folder with \"unreadable\" in its name.");
    }
    return *GameManager::randoShit;
}

void saveDeviceState() {
    // Work queued earlier on the worker has to end before this write begins, or the two could
    // overlap.
    worker::waitUntilIdle();
    try {
        perform(RandoShitAppStateDefinition::definition.prepareSave());
    } catch (const std::exception&) {
        // The store has logged it, and the next save of a career tries again.
        return;
    }
}

} // namespace kivo
