/*
 * Takes one measurement for a parent process or runs the registered benchmarks; it looks for the
 * measuring option first, because the check for unrecognised arguments would reject it.
 */
#include "own_process.h"
#include "playtest/running_game.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const auto qt = kivo::RunningGame::startQt(argc, argv);
    if (kivo::OwnProcess::measureIfAsked()) {
        return EXIT_SUCCESS;
    }
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return EXIT_FAILURE;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
