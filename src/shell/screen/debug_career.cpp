/*
 * Builds a playable career without going through any screen, replacing the one in `GameManager` if
 * there is one. The edition decides the league and the name constant of the club: with countries
 * it is the India league, otherwise Vantrell. The game is in place before the season manager is
 * asked for a first season.
 */
#include "shell/screen/debug_career.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/edition/app_config.h"
#include "core/saves/rando_shit_app_state_definition.h"
#include "core/team/team.h"
#include "season/seasons/season_manager.h"

namespace kivo {

void installDebugCareer() {
    const bool isManagementEdition = GameManager::app->hasCountries();
    const Location& town = Location::BANGALORE;
    auto club = std::make_shared<Team>(isManagementEdition ? TeamName::TIGERS : TeamName::RABBITS,
                                       std::string(town.teamPrefix) + " " + TeamName::TIGERS.postfix, town,
                                       KivoColor::PLAYER_TEAM_START_COLOR);
    GameManager::currentGame =
        std::make_shared<Game>(std::move(club), isManagementEdition ? LeagueType::INDIA : LeagueType::VANTRELL,
                               Country::AUSTRALIA.currencyType, Coach::getAllCoaches().at(1));
    GameManager::randoShit = RandoShitAppStateDefinition::definition.getEntity();
    GameManager::seasonManager().initNewSeason();
}

} // namespace kivo
