/*
 * Draws a random batting type for a new player, either for a given batting position or for a role,
 * and finds a type again from its saved number. Both the draw by role and the search use one table
 * that holds each of the six types once.
 */
#include "core/player/batsman_type.h"

#include "core/exceptions.h"
#include "core/utils/coin_flip.h"
#include "core/utils/table.h"

#include <array>

namespace kivo {
namespace {

constexpr std::array TABLE{BatsmanType::TOP_ORDER_RIGHT_HAND,   BatsmanType::MIDDLE_ORDER_RIGHT_HAND,
                           BatsmanType::LOWER_ORDER_RIGHT_HAND, BatsmanType::TOP_ORDER_LEFT_HAND,
                           BatsmanType::MIDDLE_ORDER_LEFT_HAND, BatsmanType::LOWER_ORDER_LEFT_HAND};

} // namespace

BatsmanType BatsmanType::getRandomPlayerType(BattingPosition position) {
    switch (position) {
    case BattingPosition::TOP_ORDER:
        return CoinFlip::flip() ? TOP_ORDER_RIGHT_HAND : TOP_ORDER_LEFT_HAND;
    case BattingPosition::MIDDLE_ORDER:
        return CoinFlip::flip() ? MIDDLE_ORDER_RIGHT_HAND : MIDDLE_ORDER_LEFT_HAND;
    case BattingPosition::LOWER_ORDER:
        return CoinFlip::flip() ? LOWER_ORDER_RIGHT_HAND : LOWER_ORDER_LEFT_HAND;
    }
    // Reached only by a value outside the three enumerators, since every case above returns.
    throw UnexpectedSwitchCaseException();
}

BatsmanType BatsmanType::getRandomPlayerType(const PlayerRole& role) {
    if (role == PlayerRole::BOWLER) {
        return CoinFlip::flip(3) < 2 ? LOWER_ORDER_RIGHT_HAND : LOWER_ORDER_LEFT_HAND;
    }
    // Any role other than bowler draws from the whole table, so such a player can bat in any
    // position, the lower order included.
    return CoinFlip::pick(TABLE);
}

const BatsmanType* BatsmanType::withSavedKey(int key) {
    return findBySavedKey(TABLE, key);
}

} // namespace kivo
