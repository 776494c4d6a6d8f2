#pragma once

#include <random>

// Each works on the current career, prints what it saw, and returns whether the save files stood up to it.
namespace kivo {

// Kills a process that saves over and over, and checks each time that the file holds its last save or the next.
bool survivesKills(int rounds, std::mt19937& random);

// Reads damaged files whose checksums are valid. Each must be read, or refused in one line; a crash ends the run.
// With `thenPlay`, each career read then plays its next match, which may end in an error but must not crash.
bool survivesMutations(int rounds, std::mt19937& random, bool thenPlay);

} // namespace kivo
