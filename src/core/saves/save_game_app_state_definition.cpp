#include "core/saves/save_game_app_state_definition.h"

#include "core/career/game_manager.h"
#include "core/exceptions.h"
#include "core/saves/rando_shit_app_state_definition.h"
#include "core/saves/save_game_checkpoint.h"
#include "foundation/jobs/worker.h"

namespace kivo {
namespace {

// Marks the career for saving when a save throws, or is abandoned before its outcome is known.
class SaveAttempt {
public:
    SaveAttempt() = default;
    SaveAttempt(const SaveAttempt&) = delete;
    SaveAttempt& operator=(const SaveAttempt&) = delete;
    ~SaveAttempt() { SaveGameCheckpoint::yesPleaseSave |= !hasSucceeded; }

    bool hasSucceeded = false;
};

} // namespace

SaveGameAppStateDefinition SaveGameAppStateDefinition::definition;

SaveGameAppStateDefinition::SaveGameAppStateDefinition()
    : AppStateDefinition("savedGames.gd", SAVED_CLASS<SaveGameAppStateEntity>) {}

Task<std::shared_ptr<const Game>> SaveGameAppStateDefinition::peekGameAsync(SaveGameSlot slot) {
    const auto entity = co_await getEntityAsync();
    co_return entity->gameIn(slot);
}

Task<> SaveGameAppStateDefinition::loadGameAsync(SaveGameSlot slot) {
    forgetUnsavedChangesUnlessIn(nullptr);
    const auto entity = co_await getEntityAsync();
    if (const std::shared_ptr<Game>& game = entity->gameIn(slot)) {
        GameManager::currentGame = game;
        m_gameInPlay = game.get();
    }
    GameManager::slotBeingUsed = slot;
}

Task<> SaveGameAppStateDefinition::saveGameAsync() {
    SaveAttempt attempt;
    // Taken together and before any wait, so that a career can never land in another's slot.
    const std::shared_ptr<Game> game = GameManager::currentGame;
    const SaveGameSlot slot = GameManager::slotBeingUsed;
    co_await getEntityAsync();
    Task<> write = onWorker(prepareSave(game, slot));
    co_await write;
    attempt.hasSucceeded = true;
}

void SaveGameAppStateDefinition::saveGameNow() {
    SaveAttempt attempt;
    worker::waitUntilIdle();
    forgetUnsavedChangesUnlessIn(GameManager::currentGame.get());
    if (!m_entity) {
        m_entity = prepareRead()();
    }
    prepareSave(GameManager::currentGame, GameManager::slotBeingUsed)();
    attempt.hasSucceeded = true;
}

Task<> SaveGameAppStateDefinition::clearGame(SaveGameSlot slot) {
    forgetUnsavedChangesUnlessIn(nullptr);
    const auto entity = co_await getEntityAsync();
    entity->gameIn(slot) = nullptr;
    try {
        Task<> write = onWorker(prepareWrite());
        co_await write;
    } catch (const std::exception&) {
        // The career is still in the file, and the next save must not finish it off.
        m_entity = nullptr;
        throw;
    }
}

Task<std::shared_ptr<SaveGameAppStateEntity>> SaveGameAppStateDefinition::getEntityAsync() {
    forgetUnsavedChangesUnlessIn(GameManager::currentGame.get());
    if (!m_entity) {
        auto read = onWorker(prepareRead());
        const std::shared_ptr<void> entity = co_await read;
        // Another operation may have got there first, and changed its entity since.
        if (!m_entity) {
            m_entity = entity;
        }
    }
    co_return std::static_pointer_cast<SaveGameAppStateEntity>(m_entity);
}

// A career that was left, perhaps in the middle of a match, must not reach the file with a write of the other slot.
void SaveGameAppStateDefinition::forgetUnsavedChangesUnlessIn(const Game* game) {
    if (m_gameInPlay != nullptr && m_gameInPlay != game) {
        m_gameInPlay = nullptr;
        m_entity = nullptr;
    }
}

Action SaveGameAppStateDefinition::prepareSave(std::shared_ptr<Game> game, SaveGameSlot slot) {
    if (!game) {
        throw KivoShouldNotBeHereException();
    }
    m_gameInPlay = game.get();
    std::static_pointer_cast<SaveGameAppStateEntity>(m_entity)->gameIn(slot) = std::move(game);
    return [writeDevice = RandoShitAppStateDefinition::definition.prepareSave(), writeCareers = prepareWrite()] {
        try {
            perform(writeDevice);
        } catch (const std::exception&) {
            // Trouble with the small file must not cost the career.
            writeCareers();
            throw;
        }
        writeCareers();
    };
}

} // namespace kivo
