/*
 * Passes each line to one replaceable sink, under a lock that also covers replacing it.
 */
#include "foundation/log.h"

#include <fmt/core.h>

#include <mutex>
#include <utility>

namespace kivo::logging {
namespace {

// Recursive, so that a sink which logs a line itself does not deadlock.
std::recursive_mutex sinkMutex;

Sink& currentSink() {
    // Until another sink is set, INFO lines are dropped.
    static Sink sink = [](Level level, std::string_view line) {
        if (level == Level::ERROR) {
            fmt::print(stderr, "{}\n", line);
        }
    };
    return sink;
}

void write(Level level, std::string_view line) {
    const std::lock_guard lock(sinkMutex);
    currentSink()(level, line);
}

} // namespace

void info(std::string_view line) {
    write(Level::INFO, line);
}

void error(std::string_view line) {
    write(Level::ERROR, line);
}

Sink setSink(Sink sink) {
    const std::lock_guard lock(sinkMutex);
    return std::exchange(currentSink(), std::move(sink));
}

} // namespace kivo::logging
