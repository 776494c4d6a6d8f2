#pragma once

#include "playtest/running_game.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

namespace kivo {

// In milliseconds. Other work on the machine lengthens `wall` far more than `cpu`, which counts all our threads.
struct Cost {
    double wall = 0;
    double cpu = 0;
    double mainThreadCpu = 0;
};

inline Cost costSoFar() {
    const auto read = [](clockid_t clock) {
        timespec time{};
        clock_gettime(clock, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    };
    return {read(CLOCK_MONOTONIC), read(CLOCK_PROCESS_CPUTIME_ID), read(CLOCK_THREAD_CPUTIME_ID)};
}

// Each frame is drawn whole, where a window redraws only what has changed.
inline Cost drawFrame(RunningGame& game) {
    const Cost before = costSoFar();
    game.frame();
    game.picture();
    const Cost after = costSoFar();
    return {after.wall - before.wall, after.cpu - before.cpu, after.mainThreadCpu - before.mainThreadCpu};
}

// Draws a frame for each iteration. The mean hides the few frames in which something happens, so it reports those too.
inline void drawFrames(benchmark::State& state, RunningGame& game, const Action& beforeEach = {}) {
    std::vector<double> milliseconds;
    for ([[maybe_unused]] auto iteration : state) {
        const double start = costSoFar().wall;
        perform(beforeEach);
        drawFrame(game);
        milliseconds.push_back(costSoFar().wall - start);
    }
    std::ranges::sort(milliseconds);
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["slowest_ms"] = milliseconds.back();
}

} // namespace kivo
