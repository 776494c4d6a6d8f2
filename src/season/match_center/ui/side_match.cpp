/*
 * Sends a side match either to its preview or, when games are simulated, straight into play.
 */
#include "season/match_center/ui/side_match.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/team/team.h"
#include "match/controller/match_controller.h"
#include "match/sides/bowling_lineup.h"
#include "shell/navigation/navigation.h"

namespace kivo {

void previewOrSimulate(const std::shared_ptr<MatchDayCalendarItem>& fixture) {
    if (!GameManager::simulateGames) {
        Navigation::loadPreview(fixture);
        return;
    }
    const Game& game = GameManager::game();
    // Skipping the preview means the bowlers are assigned here, before the match is created; the
    // user's club then bats first.
    game.bowlingLineup->assignDefaultBowlingLineup(game.playerTeam()->getStartingEleven());
    MatchController::create(fixture, *game.playerTeam())->startUserGame();
}

} // namespace kivo
