#pragma once

#include "core/saves/app_state_definition.h"
#include "core/saves/rando_shit_app_state_entity.h"

namespace kivo {

// The store of the device-wide state, which is written with every save of a career.
class RandoShitAppStateDefinition final : public AppStateDefinition {
public:
    static RandoShitAppStateDefinition definition;

    // The file is tiny, so it is read at once; in developer mode, not at all. Throws when it cannot be opened: the
    // game can then go on with an entity of its own, which is never saved.
    std::shared_ptr<RandoShitAppStateEntity> getEntity();

    // Nothing to do while no entity is held.
    Action prepareSave() const { return m_entity ? prepareWrite() : Action(); }

private:
    RandoShitAppStateDefinition();
};

} // namespace kivo
