#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kivo {

// The kind of pitch, on which some traits depend.
struct PitchConditions {
    std::string type;
    std::string suits;
    std::string spriteName;

    static const PitchConditions CRACKED_AND_UNEVEN, GREEN_BELT, FLAT_TRACK, MIXED;

    // In the order in which the stadium offers them.
    static std::vector<PitchConditions> getAllPitchConditions();
    static PitchConditions generateRandomGroundConditions();

    bool isFlatTrack() const { return *this == FLAT_TRACK; }
    bool isCrackedAndUneven() const { return *this == CRACKED_AND_UNEVEN; }
    bool isGreenBelt() const { return *this == GREEN_BELT; }

    bool operator==(const PitchConditions& other) const { return type == other.type; }

    std::string_view savedKey() const { return type; }
    static const PitchConditions* withSavedKey(std::string_view key);
};

} // namespace kivo
