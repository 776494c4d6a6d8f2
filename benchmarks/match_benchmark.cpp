/*
 * Times a whole simulated match and each statistics table, with the careers they need played
 * before the timed loop.
 */
#include "match/controller/match_controller.h"
#include "season/seasons/season.h"
#include "season/statistics/stats_base.h"
#include "support/played_matches.h"
#include "support/test_career.h"

#include <benchmark/benchmark.h>

namespace kivo {
namespace {

// Two computer-run clubs, from picking the elevens to telling the career.
void UnwatchedMatch(benchmark::State& state) {
    TestCareer career;
    Season& season = GameManager::currentSeason();
    const auto fixture = season.calendar.at(1);
    for (auto _ : state) {
        MatchController::create(fixture, *fixture->homeTeam)->simulateGame();
        // Without these two clears, scorecards and events would pile up with the iterations, and
        // later matches would run on a larger career than earlier ones.
        season.scorecards.clear();
        career.host.events.clear();
    }
}
BENCHMARK(UnwatchedMatch)->Unit(benchmark::kMillisecond);

void StatisticsTableOfTwentySeasons(benchmark::State& state) {
    const TestCareer career;
    // Played again whenever the library calls this function, including its trial runs to settle
    // the iteration count; none of it is timed.
    playEightClubSeasons(20);
    const StatsBase& table = StatsBase::all()[state.range()];
    state.SetLabel(std::string(table.category) + " " + std::string(table.title));
    for (auto _ : state) {
        benchmark::DoNotOptimize(table.getStatItems(GameManager::seasons()));
    }
}
// Both ends of the range are included, hence the minus one: ten tables would give the arguments 0
// to 9.
BENCHMARK(StatisticsTableOfTwentySeasons)
    ->DenseRange(0, static_cast<int>(StatsBase::all().size()) - 1)
    ->MinTime(0.1)
    ->Unit(benchmark::kMillisecond);

} // namespace

} // namespace kivo
