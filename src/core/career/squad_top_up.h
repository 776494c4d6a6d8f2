#pragma once

namespace kivo {

class Game;

// Once for a career saved with short squads: fills every computer-run club's up to fifteen.
void fixPlayerCountIssue(Game& game);

} // namespace kivo
