#pragma once

namespace kivo {

class Playtest;

// From the lineup screen, or from any point of a match, taps on to the final scorecard.
void playMatch(Playtest& game);

} // namespace kivo
