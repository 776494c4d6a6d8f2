/*
 * Pays the bonus of the current day and moves the streak along. A claim checks the time, drops a
 * broken streak, pays, and only then advances, so a claim after a broken streak gets the first
 * amount.
 */
#include "engagement/daily_bonus/daily_bonus_manager.h"

#include "core/career/game_manager.h"
#include "core/money/bank.h"
#include "core/saves/save_game_checkpoint.h"
#include "foundation/archive/archive.h"

#include <algorithm>

namespace kivo {
namespace {

constexpr int LAST_DAY = static_cast<int>(DailyBonusManager::DAY_AMOUNTS.size()) - 1;

} // namespace

void DailyBonusManager::restartStreakIfBroken(DateTime now) {
    // One more INTERVAL of grace follows the next claim time; exactly at its end the streak still
    // holds.
    if (now > nextClaimTime() + INTERVAL && currentDay != 0) {
        currentDay = 0;
        SaveGameCheckpoint::yesPleaseSave = true;
    }
}

bool DailyBonusManager::claim(DateTime now) {
    if (!isEligibleToClaim(now)) {
        return false;
    }
    restartStreakIfBroken(now);
    GameManager::bank().processInvestmentIncome(DAY_AMOUNTS.at(currentDay));
    // The streak stays at the last index, so that day's amount is paid again for each further
    // claim made in time.
    currentDay = std::min(currentDay + 1, LAST_DAY);
    lastDailyBonusDateTime = now;
    SaveGameCheckpoint::yesPleaseSave = true;
    return true;
}

void DailyBonusManager::savedFields(Archive& archive) {
    archive.field("lastDailyBonusDateTime", lastDailyBonusDateTime);
    archive.field("currentDay", currentDay, 0, LAST_DAY);
}

} // namespace kivo
