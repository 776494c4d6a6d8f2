/*
 * Keeps the career's count of wheel spins, adding to it and using it up. spin only draws how far
 * the wheel moves; paying the prize is left to the caller.
 */
#include "engagement/wheel_of_fortune/wheel_of_fortune_manager.h"

#include "core/host.h"
#include "core/saves/save_game_checkpoint.h"
#include "engagement/wheel_of_fortune/wheel_prize.h"
#include "foundation/archive/archive.h"
#include "foundation/log.h"
#include "foundation/random.h"
#include "foundation/saturate.h"

namespace kivo {

void WheelOfFortuneManager::addAdditionalSpins(int spins) {
    // Taken before the addition, and both counts are set before the pop-up is asked for: 2 spins
    // plus 3 gives 2 and 5.
    previousSpinsLeft = spinsLeft;
    spinsLeft = saturatingAdd(spinsLeft, spins);
    SaveGameCheckpoint::yesPleaseSave = true;
    Host::get().showSpinsChange();
}

std::optional<int> WheelOfFortuneManager::spin() {
    if (spinsLeft <= 0) {
        return std::nullopt;
    }
    // Spent before the outcome is known, so spins won are added to the reduced count.
    --spinsLeft;
    SaveGameCheckpoint::yesPleaseSave = true;
    const int offset = rng::range(0, WheelPrize::SEGMENTS);
    logging::info("Offset:" + std::to_string(offset));
    return offset;
}

void WheelOfFortuneManager::savedFields(Archive& archive) {
    archive.field("spinsLeft", spinsLeft);
    archive.field("previousSpinsLeft", previousSpinsLeft);
}

} // namespace kivo
