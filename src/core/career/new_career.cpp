/*
 * Builds the user's club and a Game around it, replacing the career in play. currentGame must be
 * set before seasonManager() is called, since that throws without a career.
 */
#include "core/career/new_career.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/saves/save_game_checkpoint.h"
#include "core/team/team.h"
#include "season/seasons/season_manager.h"

namespace kivo {

void NewCareer::begin() const {
    auto club = std::make_shared<Team>(logo, clubName, city, KivoColor::PLAYER_TEAM_START_COLOR);
    GameManager::currentGame = std::make_shared<Game>(std::move(club), leagueType, currency, coach);
    GameManager::seasonManager().initNewSeason();
    SaveGameCheckpoint::yesPleaseSave = true;
}

} // namespace kivo
