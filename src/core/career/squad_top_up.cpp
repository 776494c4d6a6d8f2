/*
 * Runs through the league's clubs once per career, leaving out the user's own, and has the
 * generator work on each squad in place. playerCountIssueFixed makes later calls return at once.
 */
#include "core/career/squad_top_up.h"

#include "core/career/game.h"
#include "core/saves/save_game_checkpoint.h"
#include "core/team/team.h"
#include "foundation/log.h"
#include "foundation/random.h"
#include "generation/players/player_generator.h"
#include "season/league/league.h"

namespace kivo {

void fixPlayerCountIssue(Game& game) {
    if (game.playerCountIssueFixed) {
        return;
    }
    for (const auto& club : game.league->teams) {
        if (club != game.playerTeam()) {
            logging::info("fixing player count");
            // The number from 30 to 85 is drawn anew for each club.
            PlayerGenerator::getSquadForCountry(club->players, club->country(), rng::range(30, 85));
        }
    }
    game.playerCountIssueFixed = true;
    SaveGameCheckpoint::yesPleaseSave = true;
}

} // namespace kivo
