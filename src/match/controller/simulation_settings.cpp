/*
 * Turns the chosen speed into a wait and names the settings to save.
 */
#include "match/controller/simulation_settings.h"

#include "foundation/archive/archive.h"

namespace kivo {

int SimulationSettings::getTenthsOfSecondsToWait() const {
    // Relies on the order of `SimulationSpeed`: SLOW waits 8 tenths, MEDIUM 6, FAST 4 and
    // VERY_FAST 2, so a wait is left even at full speed.
    return 8 - 2 * static_cast<int>(speed);
}

void SimulationSettings::savedFields(Archive& archive) {
    archive.field("stopAtEndOfOver", stopAtEndOfOver);
    archive.field("stopOnFallOfWicket", stopOnFallOfWicket);
    archive.field("speed", speed, SimulationSpeed::SLOW, SimulationSpeed::VERY_FAST);
    archive.field("runsWicketsReversed", runsWicketsReversed);
    archive.field("hideInningsIntroAnimation", hideInningsIntroAnimation);
    archive.field("stopAtEndOfPowerPlay", stopAtEndOfPowerPlay);
    archive.field("stopBeforeFreeHit", stopBeforeFreeHit);
}

} // namespace kivo
