#pragma once

#include "playtest/running_game.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

namespace kivo {

// In milliseconds. Other work on the machine lengthens `wall` far more than `cpu`, which counts all our threads.
struct Cost {
    double wall = 0;
    double cpu = 0;
};

// Each frame is drawn whole, where a window redraws only what has changed.
inline Cost drawFrame(RunningGame& game) {
    const std::clock_t before = std::clock();
    QElapsedTimer timer;
    timer.start();
    game.frame();
    game.picture();
    return {static_cast<double>(timer.nsecsElapsed()) / 1e6,
            1000.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC};
}

// Draws a frame for each iteration. The mean hides the few frames in which something happens, so it reports those too.
inline void drawFrames(benchmark::State& state, RunningGame& game, const Action& beforeEach = {}) {
    std::vector<double> milliseconds;
    for ([[maybe_unused]] auto iteration : state) {
        QElapsedTimer timer;
        timer.start();
        perform(beforeEach);
        drawFrame(game);
        milliseconds.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::ranges::sort(milliseconds);
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["slowest_ms"] = milliseconds.back();
}

} // namespace kivo
