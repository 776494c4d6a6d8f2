#pragma once

#include <string_view>

namespace kivo {

// A batter's intent. Only the user changes it; everybody comes to the crease neutral.
struct AggressionLevel {
    int value = 0;
    std::string_view name;

    static const AggressionLevel VERY_DEFENSIVE, DEFENSIVE, NEUTRAL1, NEUTRAL2, AGGRESSIVE, VERY_AGGRESSIVE;

    // The level that a position of the aggression control stands for. Every integer has one.
    static AggressionLevel getAggressionLevel(int value);

    bool isVeryDefensive() const { return *this == VERY_DEFENSIVE; }
    bool isDefensive() const { return *this == DEFENSIVE; }
    bool isAggressive() const { return *this == AGGRESSIVE; }
    bool isVeryAggressive() const { return *this == VERY_AGGRESSIVE; }

    bool operator==(const AggressionLevel& other) const { return name == other.name; }
};

inline constexpr AggressionLevel AggressionLevel::VERY_DEFENSIVE{1, "Very Defensive"};
inline constexpr AggressionLevel AggressionLevel::DEFENSIVE{2, "Defensive"};
inline constexpr AggressionLevel AggressionLevel::NEUTRAL1{4, "Neutral"};
inline constexpr AggressionLevel AggressionLevel::NEUTRAL2{5, "Neutral"};
inline constexpr AggressionLevel AggressionLevel::AGGRESSIVE{7, "Aggressive"};
inline constexpr AggressionLevel AggressionLevel::VERY_AGGRESSIVE{8, "Very Aggressive"};

} // namespace kivo
