/*
 * Checks four timed lists one after another against the same moment, so one being due has no
 * effect on the rest. The early return matters because GameManager::game() throws without a
 * career. The first three are tested and renewed here; the youth candidates go through
 * regenerateIfDue, whose result says whether to log.
 */
#include "core/career/timed_regeneration.h"

#include "club/market/market.h"
#include "club/training/training.h"
#include "club/youth_academy/youth_academy_manager.h"
#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "engagement/challenges/daily_challenge_manager.h"
#include "foundation/log.h"

namespace kivo {

void regenerateWhatIsDue(DateTime now) {
    if (!GameManager::currentGame) {
        return;
    }
    const Game& game = GameManager::game();
    if (game.dailyChallengeManager->isDue(now)) {
        logging::info("42Prefab - Regen Challenges");
        game.dailyChallengeManager->regenerate(now);
    }
    if (game.market->isDue(now)) {
        logging::info("42Prefab - Regen Market");
        game.market->regenerate(now);
    }
    if (game.training->isDue(now)) {
        logging::info("42Prefab - Regen Training Packs");
        game.training->regenerate(now);
    }
    // Unlike the others, its line follows the work.
    if (regenerateIfDue(*game.youthAcademyManager, now)) {
        logging::info("42Prefab - Regen Youth Candidates");
    }
}

} // namespace kivo
