#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "match/controller/match_controller.h"
#include "match/controller/simulation_settings.h"
#include "match/preparation/preparation.h"
#include "playtest/playtest.h"
#include "season/seasons/season.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace kivo {
namespace {

// The batting view at its fastest speed. Each frame is drawn whole, where a window redraws only what has changed.
void MatchViewFrame(benchmark::State& state) {
    Playtest game;
    game.open("match_center");
    SimulationSettings& settings = *GameManager::game().simulationSettings;
    settings.speed = SimulationSpeed::VERY_FAST;
    settings.stopOnFallOfWicket = false;
    settings.hideInningsIntroAnimation = true;
    startUserMatch(GameManager::currentSeason().getPlayerNextGame(), true);
    MatchController::current().reviewsLeft = 0;
    game.tap("Simulate");
    game.picture();

    std::vector<double> milliseconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        game.frame();
        benchmark::DoNotOptimize(game.picture());
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // One frame in 36 bowls a ball.
    std::ranges::sort(milliseconds);
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["overs"] = MatchController::current().currentInning().getOversCompleted();
}
BENCHMARK(MatchViewFrame)->Iterations(2000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kivo
