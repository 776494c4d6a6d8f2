/*
 * Keeps clean-ups in a stack, so that later objects go before those they may use.
 */
#include "platform/engine/per_run.h"

#include <vector>

namespace kivo {
namespace {

std::vector<Action> cleanUps;

} // namespace

void atEndOfRun(Action cleanUp) {
    cleanUps.push_back(std::move(cleanUp));
}

void endRun() {
    while (!cleanUps.empty()) {
        // Off the list before it runs, since it may add another.
        const Action cleanUp = std::move(cleanUps.back());
        cleanUps.pop_back();
        cleanUp();
    }
}

} // namespace kivo
