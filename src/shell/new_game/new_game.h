/*
 * Opens the new-game flow at the league picker if the app has countries, otherwise at the Vantrell
 * team builder.
 */
#pragma once

#include "core/career/game_manager.h"
#include "core/edition/app_config.h"
#include "shell/navigation/navigation.h"

namespace kivo {

inline void loadFirstNewGameScreen() {
    if (GameManager::app->hasCountries()) {
        Navigation::loadPickLeague();
    } else {
        Navigation::loadBuildTeamVantrell();
    }
}

} // namespace kivo
