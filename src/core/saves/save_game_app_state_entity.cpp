/*
 * Passes both career slots to the archive.
 */
#include "core/saves/save_game_app_state_entity.h"

#include "core/career/game.h"
#include "foundation/archive/archive.h"

namespace kivo {

void SaveGameAppStateEntity::savedFields(Archive& archive) {
    archive.field("game1", game1);
    archive.field("game2", game2);
    // Two empty slots are equal too, so null is let through first.
    archive.require(!game1 || game1 != game2, "one career is in both slots");
}

} // namespace kivo
