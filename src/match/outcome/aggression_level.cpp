/*
 * Picks the first level whose value is at least the number given, so the list must stay in
 * ascending order: 3 gives NEUTRAL1, 6 gives AGGRESSIVE, and 8 or more falls through to
 * VERY_AGGRESSIVE.
 */
#include "match/outcome/aggression_level.h"

namespace kivo {

AggressionLevel AggressionLevel::getAggressionLevel(int value) {
    for (const AggressionLevel* level : {&VERY_DEFENSIVE, &DEFENSIVE, &NEUTRAL1, &NEUTRAL2, &AGGRESSIVE}) {
        if (value <= level->value) {
            return *level;
        }
    }
    return VERY_AGGRESSIVE;
}

} // namespace kivo
