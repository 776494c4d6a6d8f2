#pragma once

#include <functional>
#include <string_view>

namespace kivo::logging {

enum class Level { INFO, ERROR };

using Sink = std::function<void(Level, std::string_view)>;

// Both may be called from any thread.
void info(std::string_view line);
void error(std::string_view line);

// Sends all further lines to the sink and returns the one before it. At first, errors go to standard error.
Sink setSink(Sink sink);

} // namespace kivo::logging
