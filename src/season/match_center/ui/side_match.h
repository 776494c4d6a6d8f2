#pragma once

#include <memory>

namespace kivo {

class MatchDayCalendarItem;

// Opens the preview of a tournament or legends match. With the developer flag `simulateGames` it plays the match at
// once instead, and opens its scorecard.
void previewOrSimulate(const std::shared_ptr<MatchDayCalendarItem>& fixture);

} // namespace kivo
