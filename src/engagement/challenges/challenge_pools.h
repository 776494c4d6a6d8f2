#pragma once

#include "engagement/challenges/daily_challenge.h"

namespace kivo {

class Game;

// A locked challenge from each pool, easy to very hard: no two of one kind, and none that this career cannot complete.
std::vector<DailyChallenge> drawChallenges(const Game& game);

} // namespace kivo
