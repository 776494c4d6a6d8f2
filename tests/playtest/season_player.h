#pragma once

namespace kivo {

class Playtest;

// From the main menu, plays that many seasons to their end and stops on the main menu of the next. It reads the career
// to decide, as a player reads the screens, but changes it by taps alone: it renews, heals, signs and sells coins as
// needed, and when nothing else helps it comes back the next day.
void playSeasons(Playtest& game, int count);

} // namespace kivo
