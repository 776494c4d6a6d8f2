/*
 * Swaps batters and fields between the ends, then tells each batter his new role.
 */
#include "match/inning/static_inning_state.h"

#include "match/sides/batter.h"

namespace kivo {

void StaticInningState::switchBatsmen() {
    onStrike.swap(offStrike);
    onStrikeField.swap(offStrikeField);
    // The calls follow the swap, so each reaches the batter now at that end. Both ends must be
    // occupied.
    onStrike->onStrike();
    offStrike->offStrike();
}

} // namespace kivo
