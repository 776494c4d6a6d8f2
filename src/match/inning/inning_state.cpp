/*
 * Sorts the state of play into one phase by a chain of tests: which innings, then powerplay, then
 * death overs, with the middle overs as what remains. The first test that holds returns, so a
 * powerplay outranks the death overs. It reads the innings and changes nothing.
 */
#include "match/inning/inning_state.h"

#include "match/inning/inning.h"

namespace kivo {

InningState computeInningState(const Inning& inning) {
    using enum InningState;
    constexpr int OVERS_BEFORE_THE_DEATH = 14;
    constexpr float STEEP_RUN_RATE = 8;

    // Completed overs are counted, so the death begins with the 15th over.
    const bool isAtTheDeath = inning.getOversCompleted() >= OVERS_BEFORE_THE_DEATH;
    if (inning.isFirstInning()) {
        if (inning.isPowerPlay()) {
            return inning.wickets < 2 ? FIRST_INNINGS_POWERPLAY : FIRST_INNINGS_POWERPLAY_EARLY_WICKETS;
        }
        if (isAtTheDeath) {
            // Five wickets down is where the side stops having wickets in hand; four down still
            // has them.
            return inning.wickets > 4 ? FIRST_INNINGS_DEATH_OVERS_NOT_MANY_WICKETS_LEFT
                                      : FIRST_INNINGS_DEATH_OVERS_WICKETS_IN_HAND;
        }
        return FIRST_INNINGS_MIDDLE_OVERS;
    }
    if (inning.isPowerPlay()) {
        return SECOND_INNINGS_POWERPLAY;
    }
    if (isAtTheDeath) {
        return SECOND_INNINGS_DEATH_OVERS;
    }
    // The required rate matters only here, in the middle of a chase. A rate of exactly 8 is
    // already steep.
    return inning.getRequiredRunRate() < STEEP_RUN_RATE ? SECOND_INNINGS_MIDDLE_OVERS_ACHIEVEABLE_TARGET
                                                        : SECOND_INNINGS_MIDDLE_OVERS_STEEP_TARGET;
}

} // namespace kivo
