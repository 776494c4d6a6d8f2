#pragma once

namespace kivo {

class Playtest;

// That many random taps, drags, texts, waits and back keys.
void playLikeAMonkey(Playtest& game, int steps);

} // namespace kivo
