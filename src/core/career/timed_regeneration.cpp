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
    if (game.dailyChallengeManager->regenerateIfDue(now)) {
        logging::info("42Prefab - Regen Challenges");
    }
    if (game.market->regenerateIfDue(now)) {
        logging::info("42Prefab - Regen Market");
    }
    if (game.training->regenerateIfDue(now)) {
        logging::info("42Prefab - Regen Training Packs");
    }
    if (game.youthAcademyManager->regenerateIfDue(now)) {
        logging::info("42Prefab - Regen Youth Candidates");
    }
}

} // namespace kivo
