#pragma once

#include <exception>
#include <utility>

namespace kivo {

void logUncaught(const std::exception& error);

// Where handlers, jobs and timers are entered: an exception ends the action, is logged and goes no further.
// Returns whether the action ran to its end.
template <class Function>
bool guarded(Function&& action) {
    try {
        std::forward<Function>(action)();
        return true;
    } catch (const std::exception& error) {
        logUncaught(error);
        return false;
    }
}

} // namespace kivo
