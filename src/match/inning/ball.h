#pragma once

#include "match/inning/wicket.h"

#include <cstdint>
#include <optional>

namespace kivo {

// Every extra is worth one run.
enum class ExtrasRuns : std::uint8_t { WIDE, BYES, LEG_BYES, NO_BALL };

// One delivery: runs off the bat, an extra or a wicket.
struct Ball {
    std::optional<ExtrasRuns> extrasRuns;
    int runsScored = 0;
    std::shared_ptr<Wicket> wicket;

    bool isWicketTaken() const { return wicket != nullptr; }
    // Wides and no balls are bowled again.
    bool isLegal() const { return extrasRuns != ExtrasRuns::WIDE && extrasRuns != ExtrasRuns::NO_BALL; }
    int totalRuns() const { return runsScored + (extrasRuns ? 1 : 0); }
};

} // namespace kivo
