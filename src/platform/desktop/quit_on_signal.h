#pragma once

namespace kivo {

// From now on, being told to end (at log-out or shutdown, or by Ctrl+C) closes the game as its window's button does.
// Being told the same a second time ends it at once.
void quitOnSignal();

} // namespace kivo
