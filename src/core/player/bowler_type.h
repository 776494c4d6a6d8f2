/*
 * Describes what a player bowls: a style, which is either seam or spin, and a type, which adds the
 * description and the hand. The ten types are constants, and each carries its own style, so code
 * holding a type can ask it for seam or spin without a separate lookup. Types are saved by their
 * description.
 */
#pragma once

#include "core/player/player_type.h"

namespace kivo {

// A closed pair of values around one bool. The constructor that takes the bool is private, so
// outside code can only copy SEAM or SPIN or take the default.
class BowlingStyle {
public:
    static const BowlingStyle SEAM, SPIN;
    static BowlingStyle getRandomBowlingStyle();

    // A default style equals SEAM, since m_spin starts as false.
    constexpr BowlingStyle() = default;

    constexpr bool isSeam() const { return !m_spin; }
    constexpr bool isSpin() const { return m_spin; }

    bool operator==(const BowlingStyle&) const = default;

private:
    constexpr explicit BowlingStyle(bool spin) : m_spin(spin) {}

    bool m_spin = false;
};

inline constexpr BowlingStyle BowlingStyle::SEAM{false};
inline constexpr BowlingStyle BowlingStyle::SPIN{true};

// What a player bowls. The description names the arm; all four kinds of spin count as right-handed.
struct BowlerType : PlayerType {
    BowlingStyle style;

    static const BowlerType FAST_RIGHT_HAND, FAST_MEDIUM_RIGHT_HAND, MEDIUM_RIGHT_HAND, FAST_LEFT_HAND,
        FAST_MEDIUM_LET_HAND, MEDIUM_LEFT_HAND, OFF_SPIN, LEG_SPIN, SLOW_LEFT_ARM, LEFT_ARM_CHINAMAN;

    static BowlerType getRandomSeamBowlerType();
    static BowlerType getRandomSpinBowlerType();
    static BowlerType getRandomBowlerType(BowlingStyle style);
    // A batsman's occasional seam is never more than medium pace.
    static BowlerType getRandomBowlerTypeForBatsman(BowlingStyle style);

    // Compares the description and the hand as well as the style. The description is needed: the
    // three right arm seam types differ in nothing else.
    bool operator==(const BowlerType&) const = default;

    // The text shown to the user is also the key, so rewording a description means that keys saved
    // with the old wording no longer match. It also has to be unique among the ten types.
    std::string_view savedKey() const { return description; }
    static const BowlerType* withSavedKey(std::string_view key);
};

inline constexpr BowlerType BowlerType::FAST_RIGHT_HAND{{"Right arm fast", Handedness::RIGHT}, BowlingStyle::SEAM};
inline constexpr BowlerType BowlerType::FAST_MEDIUM_RIGHT_HAND{{"Right arm fast-med", Handedness::RIGHT},
                                                               BowlingStyle::SEAM};
inline constexpr BowlerType BowlerType::MEDIUM_RIGHT_HAND{{"Right arm medium", Handedness::RIGHT}, BowlingStyle::SEAM};
inline constexpr BowlerType BowlerType::FAST_LEFT_HAND{{"Left arm fast", Handedness::LEFT}, BowlingStyle::SEAM};
inline constexpr BowlerType BowlerType::FAST_MEDIUM_LET_HAND{{"Left arm fast-med", Handedness::LEFT},
                                                             BowlingStyle::SEAM};
inline constexpr BowlerType BowlerType::MEDIUM_LEFT_HAND{{"Left arm medium", Handedness::LEFT}, BowlingStyle::SEAM};
inline constexpr BowlerType BowlerType::OFF_SPIN{{"Off spinner", Handedness::RIGHT}, BowlingStyle::SPIN};
inline constexpr BowlerType BowlerType::LEG_SPIN{{"Leg spinner", Handedness::RIGHT}, BowlingStyle::SPIN};
// The hand is RIGHT despite the description, so code that needs the bowling arm of a spinner
// cannot take it from handedness.
inline constexpr BowlerType BowlerType::SLOW_LEFT_ARM{{"Slow left arm", Handedness::RIGHT}, BowlingStyle::SPIN};
inline constexpr BowlerType BowlerType::LEFT_ARM_CHINAMAN{{"Left arm chinaman", Handedness::RIGHT}, BowlingStyle::SPIN};

} // namespace kivo
