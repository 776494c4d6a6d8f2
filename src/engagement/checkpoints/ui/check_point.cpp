/*
 * Decides what a visit to the main menu brings up. A list is walked in order: steps that are not
 * eligible are passed over, and the first one performed that is not stackable ends the pass. The
 * order of a list is therefore the priority of its prompts.
 */
#include "engagement/checkpoints/ui/check_point.h"

#include "core/saves/save_game_checkpoint.h"
#include "engagement/checkpoints/checkpoint_manager.h"
#include "engagement/checkpoints/ui/prompt_check_points.h"
#include "foundation/log.h"
#include "shell/main_menu/save_career.h"

#include <utility>

namespace kivo {
namespace {

// Stackable, so a save does not use up the visit's one prompt.
class SaveStep : public ICheckPoint {
public:
    bool isEligible() override { return SaveGameCheckpoint::yesPleaseSave; }
    bool isStackable() const override { return true; }

    void performCheckpoint() override {
        logging::info("SAVING GAME!");
        saveCareer();
    }
};

bool endsThePass(ICheckPoint&& step) {
    if (!step.isEligible()) {
        return false;
    }
    step.performCheckpoint();
    return !step.isStackable();
}

// Takes the steps in order; true when one of them has ended the pass.
template <class... Steps>
bool walkCheckpoints() {
    // The || stops at the first true, so later steps are neither created nor asked.
    return (endsThePass(Steps()) || ...);
}

bool matchEndCheckpoints() {
    return walkCheckpoints<SaveStep, HavingFunCheckPoint, RateUsCheckpoint, RandomEventCheckPoint>();
}

bool mainMenuVisitCheckpoints() {
    return walkCheckpoints<SaveStep, RequestFeedbackCheckPoint, DailyRewardCheckpoint, LowOnCashCheckPoint,
                           EyeOnCashCheckPoint>();
}

} // namespace

void mainMenuVisitRunCheckpoints() {
    const bool followsMatch = !std::exchange(CheckpointManager::roundEndCheckpointsRun, true);
    // After a match the main-menu list still gets its turn, unless a match-end step has ended the
    // pass.
    if (!followsMatch || !matchEndCheckpoints()) {
        mainMenuVisitCheckpoints();
    }
}

} // namespace kivo
