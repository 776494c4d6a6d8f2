#include "club/facility_level.h"

#include <array>

namespace kivo::facility {

std::string_view levelDesc(int level) {
    static constexpr std::array<std::string_view, MAX_LEVEL> DESCRIPTIONS{
        "VERY POOR FACILITIES", "POOR FACILITIES",      "AVERAGE FACILITIES",   "AVERAGE FACILITIES",
        "GOOD FACILITIES",      "VERY GOOD FACILITIES", "EXCELLENT FACILITIES", "WORLD CLASS FACILITIES"};
    return DESCRIPTIONS.at(level - 1);
}

} // namespace kivo::facility
