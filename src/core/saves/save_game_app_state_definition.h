#pragma once

#include "core/saves/app_state_definition.h"
#include "core/saves/save_game_app_state_entity.h"
#include "foundation/jobs/task.h"

namespace kivo {

// The store of both careers. Every operation throws when the file cannot be opened or written, and the file then stays
// as it was. A failed write is logged here; the caller tells the player.
class SaveGameAppStateDefinition final : public AppStateDefinition {
public:
    static SaveGameAppStateDefinition definition;

    // The slot's career, or null, for a look that changes neither the current game nor the slot in use.
    Task<std::shared_ptr<const Game>> peekGameAsync(SaveGameSlot slot);
    // Makes the slot the one in use and its career, as last saved, the current game. An empty slot leaves the game be.
    Task<> loadGameAsync(SaveGameSlot slot);
    // Writes the device-wide state and the current game. Unless it is seen to succeed, the career is marked for saving.
    Task<> saveGameAsync();
    // The same, blocking: for when the window closes.
    void saveGameNow();
    Task<> clearGame(SaveGameSlot slot);

private:
    SaveGameAppStateDefinition();

    Task<std::shared_ptr<SaveGameAppStateEntity>> getEntityAsync();
    void forgetUnsavedChangesUnlessIn(const Game* game);
    Action prepareSave(std::shared_ptr<Game> game, SaveGameSlot slot);

    // The held career that has been in play, and so may differ from the file.
    const Game* m_gameInPlay = nullptr;
};

} // namespace kivo
