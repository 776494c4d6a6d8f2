/*
 * Prepares a test career and runs the chosen torture on it, exiting with 0 if the saves survived,
 * 1 if not and 2 for wrong arguments.
 */
#include "support/busy_career.h"
#include "support/played_matches.h"
#include "support/test_career.h"
#include "tortures.h"

#include <fmt/core.h>

int main(int argc, char** argv) {
    using namespace kivo;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Text that is not a number becomes 0, which the check below refuses.
    const int rounds = arguments.size() >= 2 ? std::atoi(arguments[1].c_str()) : 0;
    const std::string mode = arguments.empty() ? "" : arguments[0];
    if (rounds <= 0 || (mode != "kills" && mode != "mutations" && mode != "played-mutations")) {
        fmt::print(stderr, "Usage: save_torture kills|mutations|played-mutations ROUNDS [SEED]\n");
        return 2;
    }
    // The seed defaults to 1, so runs without one draw the same sequence.
    std::mt19937 random(arguments.size() >= 3 ? std::atoi(arguments[2].c_str()) : 1);

    const TestCareer career;
    useEveryFeature();
    playRound();
    if (mode == "kills") {
        return survivesKills(rounds, random) ? 0 : 1;
    }
    return survivesMutations(rounds, random, mode == "played-mutations") ? 0 : 1;
}
