/*
 * Fills the coach's greeting by position, app name first and coach second; both are string views,
 * so swapped arguments would still compile.
 */
#include "engagement/assistant/assistant.h"

#include <fmt/core.h>

namespace kivo::Assistant {

std::string introduction(std::string_view appName, std::string_view coachName) {
    return fmt::format(
        "Welcome to {}!\n\nI'm {}, your head coach. I'll be around on the top left-hand side of the screen to help you "
        "out.\n\nWhy don't we get started? First, go ahead & enter some details!",
        appName, coachName);
}

} // namespace kivo::Assistant
