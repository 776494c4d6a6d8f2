#pragma once

#include <functional>

namespace kivo {

// Something to do later. An optional one is left empty.
using Action = std::function<void()>;

// Runs the action, if there is one.
inline void perform(const Action& action) {
    if (action) {
        action();
    }
}

} // namespace kivo
