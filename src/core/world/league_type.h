#pragma once

namespace kivo {

// The leagues that a career can be played in. Saved files hold the numbers.
enum class LeagueType {
    VANTRELL = 0,
    INDIA = 1,
    PAKISTAN = 2,
    BANGLADESH = 3,
    AUSTRALIA = 4,
    NEW_ZEALAND = 5,
    UNITED_KINGDOM = 6,
    SOUTH_AFRICA = 7,
    SRI_LANKA = 8,
    AFGHANISTAN = 9,
};

} // namespace kivo
