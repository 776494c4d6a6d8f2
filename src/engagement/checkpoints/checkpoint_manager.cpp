/*
 * Lifts the season's limits on prompts when a season ends, and after a user match asks for a save
 * and for the match-end checkpoints.
 */
#include "engagement/checkpoints/checkpoint_manager.h"

#include "core/saves/save_game_checkpoint.h"
#include "foundation/archive/archive.h"

namespace kivo {

void CheckpointManager::onEndSeason(Season& /*season*/) {
    lowOnCashCheckpointShownThisSeason = false;
    rateUsShownThisSeason = false;
    randomEventCheckpointsShownThisSeason = 0;
}

void CheckpointManager::onUserMatchEnd(Scorecard& /*scorecard*/) {
    SaveGameCheckpoint::yesPleaseSave = true;
    // mainMenuVisitRunCheckpoints() sets this again, so the match-end list is walked on the next
    // menu visit and then not until another match.
    roundEndCheckpointsRun = false;
}

void CheckpointManager::savedFields(Archive& archive) {
    archive.field("lowOnCashCheckpointShownThisSeason", lowOnCashCheckpointShownThisSeason);
    archive.field("rateUsShownThisSeason", rateUsShownThisSeason);
    archive.field("randomEventCheckpointsShownThisSeason", randomEventCheckpointsShownThisSeason);
}

} // namespace kivo
