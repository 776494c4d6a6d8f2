#include "season/league/league.h"
#include "support/test_career.h"

#include <benchmark/benchmark.h>

namespace kivo {
namespace {

// A whole new career: 38 clubs with their squads, the divisions and the first calendar. The aim is under 10 ms.
void generateLeagueOf38Clubs(benchmark::State& state) {
    std::uint64_t seed = 0;
    for ([[maybe_unused]] auto iteration : state) {
        TestCareer career(LeagueType::VANTRELL, ++seed);
        state.counters["clubs"] = static_cast<double>(career.game->league->teams.size());
    }
}
BENCHMARK(generateLeagueOf38Clubs)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kivo
