/*
 * Keeps the application's shared state in static members and gives checked access to the career in
 * play. The accessors for the seasons, league and bank all pass through game(), so they throw
 * std::logic_error instead of following a null pointer. The references they return point into the
 * current Game, so fetch them afresh after a reset or a new career.
 */
#include "core/career/game_manager.h"

#include "core/career/game.h"
#include "core/edition/vantrell_app_config.h"
#include "core/host.h"
#include "season/seasons/season_manager.h"

#include <stdexcept>

namespace kivo {
namespace {

constexpr std::string_view SOUND_SETTING = "sound_enabled";

} // namespace

std::shared_ptr<const AppConfig> GameManager::app = std::make_shared<VantrellAppConfig>();
std::shared_ptr<Game> GameManager::currentGame;
std::shared_ptr<RandoShitAppStateEntity> GameManager::randoShit;
Coach GameManager::selectedCoach = Coach::COINS_COACH;

Game& GameManager::game() {
    if (!currentGame) {
        throw std::logic_error("No career is in play");
    }
    return *currentGame;
}

// Needs its own check because a Game can exist before its first season: NewCareer::begin creates
// the one, then starts the other.
Season& GameManager::currentSeason() {
    const auto& season = game().currentSeason();
    if (!season) {
        throw std::logic_error("The career's first season has not begun");
    }
    return *season;
}

const std::vector<std::shared_ptr<Season>>& GameManager::seasons() {
    return seasonManager().seasons;
}

SeasonManager& GameManager::seasonManager() {
    return *game().seasonManager;
}

League& GameManager::league() {
    return *game().league;
}

Bank& GameManager::bank() {
    return *game().bank;
}

// Repeats the initial values given where the members are defined, so a changed default must be
// changed in both places.
void GameManager::reset() {
    app = std::make_shared<VantrellAppConfig>();
    currentGame.reset();
    slotBeingUsed = SaveGameSlot::SLOT_1;
    randoShit.reset();
    selectedCoach = Coach::COINS_COACH;
    persistentPath.clear();
    DEBUG_isDebugMode = isIOSRelease = debuggingStatsEnabled = simulateGames = biasToAlwaysWin = false;
    disableInjuries = disablePlayerSigningReqs = chooseBestUserTeamLineupForGames = false;
    tutorialDisabled = useGoogleTimestamp = true;
}

bool GameManager::soundEnabled() {
    // With nothing stored the fallback 1 means sound on; a stored value other than 1 reads as off.
    return Host::get().storedSetting(SOUND_SETTING, 1) == 1;
}

void GameManager::setSoundEnabled(bool enabled) {
    Host::get().storeSetting(SOUND_SETTING, enabled ? 1 : 0);
}

} // namespace kivo
