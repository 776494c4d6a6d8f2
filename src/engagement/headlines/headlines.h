#pragma once

#include <string>

namespace kivo {

class Season;

// The season's opening line, or the results of the round just played.
std::string mainMenuHeadline(const Season& season);
// The coming round's games, but for the user's own. Empty once the last round has been played.
std::string previewHeadline(const Season& season);

} // namespace kivo
