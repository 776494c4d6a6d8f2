#pragma once

#include <chrono>

namespace kivo {

// A moment in universal time. The default is the start of 1970.
using DateTime = std::chrono::sys_seconds;

// Midnight at the start of that day.
constexpr DateTime dateOf(int year, unsigned month, unsigned day) {
    return std::chrono::sys_days(std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day));
}

} // namespace kivo
