#pragma once

#include <QStringList>

namespace kivo {

class Season;
class Team;

// Five of "W", "L" and "T", the newest last, with "-" before them for matches not yet played.
QStringList recentForm(const Season& season, const Team& club);

} // namespace kivo
