#pragma once

#include "engagement/random_events/random_event.h"

#include <optional>

namespace kivo {

// Draws the dilemmas that follow a match now and then.
class RandomEventManager {
public:
    // One match in seven, from the third round on, and at most twice a season. Each call draws anew.
    static bool isEventDue();
    // Counts for the season. Empty when the lot falls on the players and all of them are injured.
    static std::optional<RandomEvent> generateRandomEvent();
};

} // namespace kivo
