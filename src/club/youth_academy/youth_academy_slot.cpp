#include "club/youth_academy/youth_academy_slot.h"

#include "club/youth_academy/youth_player.h"
#include "core/saves/save_game_checkpoint.h"
#include "foundation/archive/archive.h"

namespace kivo {

void YouthAcademySlot::clearPlayerSlot() {
    player = nullptr;
    unlockTime = {};
    SaveGameCheckpoint::yesPleaseSave = true;
}

void YouthAcademySlot::savedFields(Archive& archive) {
    archive.field("isLocked", isLocked);
    archive.field("player", player);
    archive.field("index", index);
    archive.field("unlockCost", unlockCost);
    archive.field("unlockTime", unlockTime);
}

} // namespace kivo
