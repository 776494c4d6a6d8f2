#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace kivo {

// A tap, something that happened, or a failure.
enum class AnalyticsKind { CLICK, EVENT, ERROR };

using AnalyticsValue = std::variant<std::string, std::int64_t, double, bool>;

// The fields of an analytics event, in the order in which they were added.
using AnalyticsFields = std::vector<std::pair<std::string, AnalyticsValue>>;

} // namespace kivo
