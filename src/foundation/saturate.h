#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Arithmetic that stops at the 32-bit limits instead of overflowing.
namespace kivo {

constexpr int saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Drops the fraction, as a cast would. Not a number gives 0.
constexpr int truncateToInt(double value) {
    if (value != value) {
        return 0;
    }
    return static_cast<int>(
        std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int saturatingAdd(int a, int b) {
    return saturate(std::int64_t{a} + b);
}
constexpr int saturatingSubtract(int a, int b) {
    return saturate(std::int64_t{a} - b);
}
constexpr int saturatingMultiply(int a, int b) {
    return saturate(std::int64_t{a} * b);
}

// The value without its sign.
constexpr int magnitudeOf(int value) {
    return value < 0 ? saturatingSubtract(0, value) : value;
}

} // namespace kivo
