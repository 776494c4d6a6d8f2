#pragma once

#include "season/calendar/match_day_calendar_item.h"

namespace kivo {

// A double round robin for an even number of clubs. The user's fixture opens every round and takes the next of
// the dates; nobody sees the dates of the others.
std::vector<std::shared_ptr<MatchDayCalendarItem>> scheduleGames(const std::vector<DateTime>& datesForGames,
                                                                 std::vector<std::shared_ptr<Team>> teams);

} // namespace kivo
