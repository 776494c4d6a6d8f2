/*
 * Describes a batsman by two independent facts, his hand and his place in the order, and offers
 * the six combinations as constants. The hand and the description come from PlayerType, while the
 * position is added here. A type is saved as a number made from both facts, and withSavedKey leads
 * from that number back to the constant.
 */
#pragma once

#include "core/player/player_role.h"
#include "core/player/player_type.h"

namespace kivo {

// The numeric values 0, 1 and 2 go into savedKey, so reordering these changes the meaning of
// numbers already saved.
enum class BattingPosition { TOP_ORDER, MIDDLE_ORDER, LOWER_ORDER };

// Where in the order a player bats, and with which hand.
struct BatsmanType : PlayerType {
    BattingPosition position = BattingPosition::TOP_ORDER;

    // Only declared here, because the struct is still incomplete at this point; the definitions
    // follow its closing brace.
    static const BatsmanType TOP_ORDER_RIGHT_HAND, MIDDLE_ORDER_RIGHT_HAND, LOWER_ORDER_RIGHT_HAND, TOP_ORDER_LEFT_HAND,
        MIDDLE_ORDER_LEFT_HAND, LOWER_ORDER_LEFT_HAND;

    static BatsmanType getRandomPlayerType(BattingPosition position);
    // A bowler always bats in the lower order.
    static BatsmanType getRandomPlayerType(const PlayerRole& role);

    constexpr bool isLeftHanded() const { return handedness == Handedness::LEFT; }
    // The description is the same for both hands, so this text is what tells a left-handed Top
    // Order Bat from a right-handed one.
    std::string_view getHandednessString() const { return isLeftHanded() ? "Left Hand Bat" : "Right Hand Bat"; }

    bool operator==(const BatsmanType&) const = default;

    // Unique because the position stays below 3: a middle order batsman gets 1 for a hand of value
    // 0 and 4 for a hand of value 1. A fourth position would need a larger factor, or its key 3
    // would clash with the first position of the next hand.
    int savedKey() const { return static_cast<int>(handedness) * 3 + static_cast<int>(position); }
    static const BatsmanType* withSavedKey(int key);
};

inline constexpr BatsmanType BatsmanType::TOP_ORDER_RIGHT_HAND{{"Top Order Bat", Handedness::RIGHT},
                                                               BattingPosition::TOP_ORDER};
inline constexpr BatsmanType BatsmanType::MIDDLE_ORDER_RIGHT_HAND{{"Middle Order Bat", Handedness::RIGHT},
                                                                  BattingPosition::MIDDLE_ORDER};
inline constexpr BatsmanType BatsmanType::LOWER_ORDER_RIGHT_HAND{{"Lower Order Bat", Handedness::RIGHT},
                                                                 BattingPosition::LOWER_ORDER};
inline constexpr BatsmanType BatsmanType::TOP_ORDER_LEFT_HAND{{"Top Order Bat", Handedness::LEFT},
                                                              BattingPosition::TOP_ORDER};
inline constexpr BatsmanType BatsmanType::MIDDLE_ORDER_LEFT_HAND{{"Middle Order Bat", Handedness::LEFT},
                                                                 BattingPosition::MIDDLE_ORDER};
inline constexpr BatsmanType BatsmanType::LOWER_ORDER_LEFT_HAND{{"Lower Order Bat", Handedness::LEFT},
                                                                BattingPosition::LOWER_ORDER};

} // namespace kivo
