#include "engagement/wheel_of_fortune/wheel_of_fortune_manager.h"

#include "core/host.h"
#include "core/saves/save_game_checkpoint.h"
#include "foundation/archive/archive.h"
#include "foundation/saturate.h"

namespace kivo {

void WheelOfFortuneManager::addAdditionalSpins(int spins) {
    previousSpinsLeft = spinsLeft;
    spinsLeft = saturatingAdd(spinsLeft, spins);
    SaveGameCheckpoint::yesPleaseSave = true;
    Host::get().showSpinsChange();
}

void WheelOfFortuneManager::savedFields(Archive& archive) {
    archive.field("spinsLeft", spinsLeft);
    archive.field("previousSpinsLeft", previousSpinsLeft);
}

} // namespace kivo
