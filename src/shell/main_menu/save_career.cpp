/*
 * Starts an asynchronous save behind a full-screen overlay, then runs either the caller's action
 * or an alert.
 */
#include "shell/main_menu/save_career.h"

#include "core/saves/save_game_app_state_definition.h"
#include "core/saves/save_game_checkpoint.h"
#include "shell/overlays/full_screen_overlay.h"

namespace kivo {

void saveCareer(Action onSaved) {
    // Cleared before the write begins, so a change marked during it is still seen in `onSaved`.
    SaveGameCheckpoint::yesPleaseSave = false;
    FullScreenOverlay::loadAsync(
        "Saving...", SaveGameAppStateDefinition::definition.saveGameAsync(), std::move(onSaved), [] {
            AlertOverlay::load(
                "Save Failed",
                "Your latest progress could not be saved; any earlier save is safe. Check that "
                "the device has free space. The game will try again the next time you come to this menu.");
        });
}

} // namespace kivo
