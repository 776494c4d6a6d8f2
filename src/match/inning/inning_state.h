#pragma once

namespace kivo {

class Inning;

// The phase of an innings, by which a computer-run side sets its field.
enum class InningState {
    FIRST_INNINGS_POWERPLAY,
    FIRST_INNINGS_POWERPLAY_EARLY_WICKETS,
    FIRST_INNINGS_MIDDLE_OVERS,
    FIRST_INNINGS_DEATH_OVERS_NOT_MANY_WICKETS_LEFT,
    FIRST_INNINGS_DEATH_OVERS_WICKETS_IN_HAND,
    SECOND_INNINGS_POWERPLAY,
    SECOND_INNINGS_MIDDLE_OVERS_ACHIEVEABLE_TARGET,
    SECOND_INNINGS_MIDDLE_OVERS_STEEP_TARGET,
    SECOND_INNINGS_DEATH_OVERS,
};

InningState computeInningState(const Inning& inning);

} // namespace kivo
