#pragma once

namespace kivo {

class Playtest;

// That many random taps, drags, texts, waits and back keys. Now and then it walks back to the main menu, and fails when
// it cannot.
void playLikeAMonkey(Playtest& game, int steps);

} // namespace kivo
