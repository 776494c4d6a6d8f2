/*
 * Defines the four pitches and offers them as a fixed list, a random pick or a lookup by saved
 * key. The type text doubles as identity and as saved key, so rewording it stops keys already
 * saved from matching.
 */
#include "match/conditions/pitch_conditions.h"

#include "foundation/random.h"

#include <array>

namespace kivo {

const PitchConditions PitchConditions::CRACKED_AND_UNEVEN{"Cracked and uneven", "Spin friendly conditions",
                                                          "pitch/cracked"};
const PitchConditions PitchConditions::GREEN_BELT{"Green belt", "Fast bowling conditions", "pitch/green"};
const PitchConditions PitchConditions::FLAT_TRACK{"Flat track", "Great for batting", "pitch/flat"};
const PitchConditions PitchConditions::MIXED{"Mixed Conditions", "Something for bat & ball", "pitch/mixed"};

namespace {

// Holds addresses rather than copies, so withSavedKey can hand out the shared constants.
constexpr std::array PITCHES{&PitchConditions::CRACKED_AND_UNEVEN, &PitchConditions::GREEN_BELT,
                             &PitchConditions::FLAT_TRACK, &PitchConditions::MIXED};

} // namespace

std::vector<PitchConditions> PitchConditions::getAllPitchConditions() {
    return {FLAT_TRACK, CRACKED_AND_UNEVEN, MIXED, GREEN_BELT};
}

PitchConditions PitchConditions::generateRandomGroundConditions() {
    // The index isn't checked, so the draw has to stay below the array's size.
    return *PITCHES[rng::range(0, PITCHES.size())];
}

// The match is exact: "Flat track" finds FLAT_TRACK, "flat track" gives null. Callers don't own
// the result.
const PitchConditions* PitchConditions::withSavedKey(std::string_view key) {
    for (const PitchConditions* pitch : PITCHES) {
        if (pitch->type == key) {
            return pitch;
        }
    }
    return nullptr;
}

} // namespace kivo
