/*
 * Builds a complete career from a seed and makes it the current one, for tests that need no
 * running application. The recording host is a member and so already in place when the
 * constructor's body runs. Destruction resets the game manager's shared state, so only one such
 * career should live at a time.
 */
#include "support/test_career.h"

#include "core/edition/manager_app.h"
#include "core/saves/rando_shit_app_state_entity.h"
#include "core/saves/save_game_checkpoint.h"
#include "foundation/random.h"
#include "generation/teams/team_generator.h"
#include "season/seasons/season_manager.h"

namespace kivo {

TestCareer::TestCareer(LeagueType leagueType, std::uint64_t seed) {
    // Must come before anything is generated, or the same seed would not give the same career.
    rng::seed(seed);
    if (leagueType != LeagueType::VANTRELL) {
        GameManager::app = std::make_shared<ManagerApp>();
    }
    const Country& country = TeamGenerator::leagueToCountriesMapping.at(leagueType).front();
    auto club =
        std::make_shared<Team>(TeamName::TIGERS, "Test Tigers", Location::getLocationsForCountry(country).front(),
                               KivoColor::PLAYER_TEAM_START_COLOR);
    game = std::make_shared<Game>(std::move(club), leagueType, CurrencyType::DOLLAR, Coach::COINS_COACH);
    GameManager::randoShit = std::make_shared<RandoShitAppStateEntity>();
    // The career is made current before its first season is set up, so code that asks the game
    // manager finds it.
    GameManager::currentGame = game;
    game->seasonManager->initNewSeason();

    // Clears what the set-up itself caused, so a test sees only its own requests, events and wish
    // to save.
    SaveGameCheckpoint::yesPleaseSave = false;
    host.requests.clear();
    host.events.clear();
}

TestCareer::~TestCareer() {
    GameManager::reset();
}

std::shared_ptr<Player> makePlayer(int consistency, int aggression, int economy, int incisiveness) {
    return std::make_shared<Player>(PlayerProfile(1, "Test Player", Country::ENGLAND), 25, PlayerRole{},
                                    BatsmanType::MIDDLE_ORDER_RIGHT_HAND, BowlerType::MEDIUM_RIGHT_HAND,
                                    Skill(consistency, aggression, economy, incisiveness), LeadershipAttribute::NONE);
}

} // namespace kivo
