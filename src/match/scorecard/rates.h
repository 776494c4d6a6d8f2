#pragma once

#include <cmath>

namespace kivo {

// No rate is ever infinite: over no overs it is 0.
inline float runsPerOver(int runs, float overs) {
    return overs > 0 ? static_cast<float>(runs) / overs : 0;
}

// Halves go to the even neighbour.
inline double roundToDecimals(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

} // namespace kivo
