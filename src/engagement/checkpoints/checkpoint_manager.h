#pragma once

#include "core/career/game_state_processor.h"

#include <string_view>

namespace kivo {

class Archive;

// What the main menu's checkpoints remember about the season.
class CheckpointManager : public GameStateProcessor {
public:
    static constexpr std::string_view SAVED_NAME = "CheckpointManager";

    // False from the end of a user match until the match-end checkpoints have run. Not saved.
    static inline bool roundEndCheckpointsRun = true;

    bool lowOnCashCheckpointShownThisSeason = false;
    bool rateUsShownThisSeason = false;
    int randomEventCheckpointsShownThisSeason = 0;

    void onEndSeason(Season& season) override;
    void onUserMatchEnd(Scorecard& scorecard) override;

    void savedFields(Archive& archive);
};

} // namespace kivo
