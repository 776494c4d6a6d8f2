#pragma once

#include "foundation/action.h"

#include <memory>

namespace kivo {

void atEndOfRun(Action cleanUp);

// Destroys all that `perRun` has made, the newest first.
void endRun();

// The one object of its type that survives screen changes: made on first use, and destroyed when the game closes.
template <class T>
T& perRun() {
    static std::unique_ptr<T> object;
    if (!object) {
        object = std::make_unique<T>();
        atEndOfRun([] { object.reset(); });
    }
    return *object;
}

} // namespace kivo
