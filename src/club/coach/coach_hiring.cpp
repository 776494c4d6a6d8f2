/*
 * Reads and changes the head coach in one of two places: the career's own data when there is a
 * current game, or GameManager's selected coach and the full list when there is none.
 */
#include "club/coach/coach_hiring.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/saves/save_game_checkpoint.h"
#include "engagement/analytics/kivo_analytics.h"
#include "engagement/analytics/log_keys.h"

#include <algorithm>

namespace kivo::coach_hiring {

std::vector<Coach> offeredCoaches() {
    return GameManager::currentGame ? GameManager::game().coaches : Coach::getAllCoaches();
}

const Coach& hiredCoach() {
    return GameManager::currentGame ? GameManager::game().coach : GameManager::selectedCoach;
}

void hire(const Coach& coach) {
    // Set during a career as well, so the selection follows the coach hired last.
    GameManager::selectedCoach = coach;
    if (GameManager::currentGame) {
        GameManager::game().coach = coach;
        SaveGameCheckpoint::yesPleaseSave = true;
    }
}

// Needs a career, because it edits that career's list of coaches.
void unlockAndHire(const Coach& coach) {
    // The copy leaves the locked original intact, which is what finds the entry to replace.
    Coach unlocked = coach;
    unlocked.isLocked = false;
    std::ranges::replace(GameManager::game().coaches, coach, unlocked);
    KivoAnalytics::logEvent(LogKeys::EVENT_SPEND_COINS, "unlock_coach", std::string(coach.name));
    hire(unlocked);
}

} // namespace kivo::coach_hiring
