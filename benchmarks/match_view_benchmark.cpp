/*
 * Times frames of a user's match while it simulates itself, with the pauses and the introduction
 * switched off before the match starts.
 */
#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "long_career.h"
#include "match/controller/match_controller.h"
#include "match/controller/simulation_settings.h"
#include "match/preparation/preparation.h"
#include "season/seasons/season.h"
#include "timed_frames.h"

#include <benchmark/benchmark.h>

namespace kivo {
namespace {

// The batting view at its fastest speed. One frame in 36 bowls a ball.
void MatchViewFrame(benchmark::State& state) {
    Playtest game({.size = LARGEST_FIRST_WINDOW});
    game.open("match_center");
    SimulationSettings& settings = *GameManager::game().simulationSettings;
    settings.speed = SimulationSpeed::VERY_FAST;
    settings.stopOnFallOfWicket = false;
    settings.hideInningsIntroAnimation = true;
    startUserMatch(GameManager::currentSeason().getPlayerNextGame(), true);
    // This belongs to the controller, so it can be set only once startUserMatch has made one.
    MatchController::current().reviewsLeft = 0;
    game.tap("Simulate");
    game.picture();

    drawFrames(state, game);
    state.counters["overs"] = MatchController::current().currentInning().getOversCompleted();
}
// At a ball every 36 frames, 2000 frames bowl about 55 balls, or nine overs, well within an
// innings of twenty.
BENCHMARK(MatchViewFrame)->Iterations(2000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kivo
