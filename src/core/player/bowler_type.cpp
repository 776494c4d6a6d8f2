/*
 * Draws random bowling styles and types, and finds a type from its saved description. A style
 * leads to one of two draw lists, seam or spin, in which a type that should come up more often is
 * simply repeated. The lookup has its own table, where each type stands once.
 */
#include "core/player/bowler_type.h"

#include "core/utils/coin_flip.h"
#include "core/utils/table.h"

#include <array>

namespace kivo {

BowlingStyle BowlingStyle::getRandomBowlingStyle() {
    return CoinFlip::flip() ? SEAM : SPIN;
}

BowlerType BowlerType::getRandomSeamBowlerType() {
    // The repeats are the weights: of ten entries, four are right arm fast-medium and two left arm
    // fast-medium, while the other four types have one each.
    static constexpr std::array DRAW{FAST_RIGHT_HAND,        FAST_LEFT_HAND,         FAST_MEDIUM_RIGHT_HAND,
                                     FAST_MEDIUM_RIGHT_HAND, FAST_MEDIUM_RIGHT_HAND, FAST_MEDIUM_RIGHT_HAND,
                                     FAST_MEDIUM_LET_HAND,   FAST_MEDIUM_LET_HAND,   MEDIUM_RIGHT_HAND,
                                     MEDIUM_LEFT_HAND};
    return CoinFlip::pick(DRAW);
}

BowlerType BowlerType::getRandomSpinBowlerType() {
    // Of ten entries, four are off spin, three slow left arm, two leg spin and one left arm
    // chinaman.
    static constexpr std::array DRAW{OFF_SPIN, OFF_SPIN,      OFF_SPIN,      OFF_SPIN,      LEG_SPIN,
                                     LEG_SPIN, SLOW_LEFT_ARM, SLOW_LEFT_ARM, SLOW_LEFT_ARM, LEFT_ARM_CHINAMAN};
    return CoinFlip::pick(DRAW);
}

BowlerType BowlerType::getRandomBowlerType(BowlingStyle style) {
    return style.isSeam() ? getRandomSeamBowlerType() : getRandomSpinBowlerType();
}

BowlerType BowlerType::getRandomBowlerTypeForBatsman(BowlingStyle style) {
    if (style.isSpin()) {
        return getRandomSpinBowlerType();
    }
    return CoinFlip::flip(4) < 3 ? MEDIUM_RIGHT_HAND : MEDIUM_LEFT_HAND;
}

const BowlerType* BowlerType::withSavedKey(std::string_view key) {
    // A type left out of this table could still be drawn and saved, but its key would not be found
    // here.
    static constexpr std::array TABLE{FAST_RIGHT_HAND,      FAST_MEDIUM_RIGHT_HAND, MEDIUM_RIGHT_HAND, FAST_LEFT_HAND,
                                      FAST_MEDIUM_LET_HAND, MEDIUM_LEFT_HAND,       OFF_SPIN,          LEG_SPIN,
                                      SLOW_LEFT_ARM,        LEFT_ARM_CHINAMAN};
    return findBySavedKey(TABLE, key);
}

} // namespace kivo
