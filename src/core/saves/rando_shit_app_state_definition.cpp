/*
 * Holds the device-wide state in one static store and reads it on first use.
 */
#include "core/saves/rando_shit_app_state_definition.h"

#include "core/career/game_manager.h"

namespace kivo {

RandoShitAppStateDefinition RandoShitAppStateDefinition::definition;

RandoShitAppStateDefinition::RandoShitAppStateDefinition()
    : AppStateDefinition("rando_shit.gd", SAVED_CLASS<RandoShitAppStateEntity>) {}

std::shared_ptr<RandoShitAppStateEntity> RandoShitAppStateDefinition::getEntity() {
    if (!m_entity) {
        // Debug mode starts from defaults and leaves the file unread; a read that throws leaves
        // m_entity null, so the next call tries again.
        m_entity = GameManager::DEBUG_isDebugMode ? std::make_shared<RandoShitAppStateEntity>() : prepareRead()();
    }
    return std::static_pointer_cast<RandoShitAppStateEntity>(m_entity);
}

} // namespace kivo
