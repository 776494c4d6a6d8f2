/*
 * Handles one slot: opening it for money, timing the occupant's training and emptying it. The
 * default value of unlockTime doubles as the sign that training has not begun, so clearPlayerSlot
 * must reset it for the next occupant to get a full hour.
 */
#include "club/youth_academy/youth_academy_slot.h"

#include "club/youth_academy/youth_player.h"
#include "core/career/game_manager.h"
#include "core/money/bank.h"
#include "core/saves/save_game_checkpoint.h"
#include "foundation/archive/archive.h"

namespace kivo {

bool YouthAcademySlot::unlock() {
    const Action open = [this] {
        isLocked = false;
        SaveGameCheckpoint::yesPleaseSave = true;
    };
    if (isLocked) {
        // The slot opens inside the action handed to the bank, so the outcome is read from
        // isLocked afterwards. A slot already open returns true without a payment.
        GameManager::bank().processOtherExpenditure(unlockCost, open, {});
    }
    return !isLocked;
}

std::chrono::seconds YouthAcademySlot::trainingTimeLeft(DateTime now) {
    if (unlockTime == DateTime{}) {
        unlockTime = now + TRAINING_TIME;
        SaveGameCheckpoint::yesPleaseSave = true;
    }
    // Never negative: twenty minutes past the end still gives 0.
    return std::max(unlockTime - now, std::chrono::seconds(0));
}

void YouthAcademySlot::finishTraining(DateTime now) {
    unlockTime = now;
    SaveGameCheckpoint::yesPleaseSave = true;
}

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
