#pragma once

#include "foundation/date_time.h"

#include <vector>

namespace kivo {

// Draws the dates on which the user's club can play in a year.
class Calendar {
public:
    // April to July.
    static std::vector<DateTime> getRegularSeasonCalendar(int seasonYear);
    // September to December.
    static std::vector<DateTime> getChampionsLeagueCalendar(int seasonYear);
};

} // namespace kivo
