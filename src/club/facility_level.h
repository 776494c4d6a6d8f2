#pragma once

#include "foundation/action.h"

#include <string_view>

namespace kivo {
class Bank;
}

// What the training facility and the youth academy share: eight levels, counted from 1.
namespace kivo::facility {

constexpr int MAX_LEVEL = 8;

std::string_view levelDesc(int level);

// Books the cost through that account of the bank, and raises the club's reputation. False when the club cannot pay.
bool payForLevel(void (Bank::*spend)(int, const Action&, const Action&), int cost);

constexpr int levelPercent(int level) {
    return level * 100 / MAX_LEVEL;
}

} // namespace kivo::facility
