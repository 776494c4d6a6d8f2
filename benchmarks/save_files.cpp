/*
 * Times encoding and decoding of careers of 5, 10, 20 and 40 seasons, which the two benchmarks
 * share through careerOf.
 */
#include "foundation/archive/object_graph.h"
#include "support/busy_career.h"
#include "support/played_matches.h"
#include "support/test_career.h"

#include <benchmark/benchmark.h>

#include <map>

namespace kivo {
namespace {

// Playing the seasons takes far longer than saving them, so each career is played once.
Game& careerOf(std::int64_t seasons) {
    // The map holds a share of each game, which keeps it alive after the TestCareer that made it
    // is destroyed at the end of the block below.
    static std::map<std::int64_t, std::shared_ptr<Game>> careers;
    std::shared_ptr<Game>& game = careers[seasons];
    if (!game) {
        const TestCareer career;
        playEightClubSeasons(static_cast<int>(seasons));
        useEveryFeature();
        game = career.game;
    }
    return *game;
}

void encodeCareer(benchmark::State& state) {
    Game& game = careerOf(state.range(0));
    std::size_t size = 0;
    for ([[maybe_unused]] auto run : state) {
        size = encodeGraph(game).size();
    }
    // The size of the last encoding, reported beside the time so that the two can be compared as
    // careers grow.
    state.counters["file_bytes"] = static_cast<double>(size);
}

void readCareer(benchmark::State& state) {
    // Encoded once, outside the loop, so that only the decoding is timed.
    const std::string file = encodeGraph(careerOf(state.range(0)));
    for ([[maybe_unused]] auto run : state) {
        benchmark::DoNotOptimize(decodeGraph<Game>(file));
    }
}

BENCHMARK(encodeCareer)->ArgName("seasons")->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);
BENCHMARK(readCareer)->ArgName("seasons")->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kivo
