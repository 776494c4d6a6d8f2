#pragma once

#include "core/career/save_game_slot.h"
#include "core/world/coach.h"

#include <memory>
#include <string>
#include <vector>

namespace kivo {

class AppConfig;
class Bank;
class Game;
class League;
class RandoShitAppStateEntity;
class Season;
class SeasonManager;

// The root of the running application: the edition, the career in play and the state of the device.
class GameManager {
public:
    // Vantrell, unless start-up installs the other edition.
    static std::shared_ptr<const AppConfig> app;
    // Null on the start screen and while a new game is set up.
    static std::shared_ptr<Game> currentGame;
    static inline SaveGameSlot slotBeingUsed = SaveGameSlot::SLOT_1;
    // The device-wide state; null until the start screen has loaded it.
    static std::shared_ptr<RandoShitAppStateEntity> randoShit;
    // The coach that a new career gets.
    static Coach selectedCoach;
    // The folder of both save files.
    static inline std::string persistentPath;

    // Developer flags.
    static inline bool DEBUG_isDebugMode = false;
    static inline bool isIOSRelease = false;
    static inline bool debuggingStatsEnabled = false;
    static inline bool tutorialDisabled = true;
    static inline bool simulateGames = false;
    static inline bool biasToAlwaysWin = false;
    static inline bool disableInjuries = false;
    static inline bool disablePlayerSigningReqs = false;
    static inline bool chooseBestUserTeamLineupForGames = false;
    static inline bool useGoogleTimestamp = true;

    // The career in play and its parts. Each throws when there is none.
    static Game& game();
    static Season& currentSeason();
    static const std::vector<std::shared_ptr<Season>>& seasons();
    static SeasonManager& seasonManager();
    static League& league();
    static Bank& bank();

    // Puts everything above back as it is at start-up.
    static void reset();

    static bool soundEnabled();
    static void setSoundEnabled(bool enabled);
};

} // namespace kivo
