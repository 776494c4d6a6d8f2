#pragma once

#include <cmath>

namespace kivo {

// No rate is ever infinite: over no overs it is 0.
inline float runsPerOver(int runs, float overs) {
    return overs > 0 ? static_cast<float>(runs) / overs : 0;
}

// Halves go to the even neighbour. The result is never a negative zero, which would be printed with its sign.
inline double roundToDecimals(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::nearbyint(value * scale) / scale;
    return rounded == 0 ? 0 : rounded;
}

} // namespace kivo
