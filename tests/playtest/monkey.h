#pragma once

namespace kivo {

class Playtest;

// That many random taps, drags, texts, waits and back keys. Fails when they find no way back to the main menu.
void playLikeAMonkey(Playtest& game, int steps);

} // namespace kivo
