#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kivo {

// Batsman, bowler or all-rounder. The default is no role at all.
struct PlayerRole {
    std::string_view role;
    std::string_view spriteName;

    static const PlayerRole BATSMAN, BOWLER, ALL_ROUNDER;
    static std::vector<PlayerRole> getAllPlayerRoles();

    static PlayerRole getRandomPlayerRole();
    // Three batsmen and two bowlers for each all-rounder.
    static PlayerRole getRandomPlayerRoleWithRealLifeProbability();

    constexpr bool operator==(const PlayerRole& other) const { return role == other.role; }

    std::string_view savedKey() const { return role; }
    static const PlayerRole* withSavedKey(std::string_view key);
};

inline constexpr PlayerRole PlayerRole::BATSMAN{"Batsman", "icons/bat"};
inline constexpr PlayerRole PlayerRole::BOWLER{"Bowler", "icons/bowl"};
inline constexpr PlayerRole PlayerRole::ALL_ROUNDER{"All Rounder", "icons/allrounder"};

} // namespace kivo
