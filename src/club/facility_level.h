#pragma once

#include <string_view>

// What the training facility and the youth academy share: eight levels, counted from 1.
namespace kivo::facility {

constexpr int MAX_LEVEL = 8;

std::string_view levelDesc(int level);

constexpr int levelPercent(int level) {
    return level * 100 / MAX_LEVEL;
}

} // namespace kivo::facility
