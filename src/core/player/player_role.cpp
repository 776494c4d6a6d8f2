/*
 * Lists the three playing roles and draws from them, either evenly listed or weighted by repeating
 * entries.
 */
#include "core/player/player_role.h"

#include "core/utils/table.h"
#include "core/utils/utils.h"

#include <array>

namespace kivo {

std::vector<PlayerRole> PlayerRole::getAllPlayerRoles() {
    return {BATSMAN, BOWLER, ALL_ROUNDER};
}

PlayerRole PlayerRole::getRandomPlayerRole() {
    return utils::pick(getAllPlayerRoles());
}

PlayerRole PlayerRole::getRandomPlayerRoleWithRealLifeProbability() {
    return utils::pick(std::array{BATSMAN, BATSMAN, BATSMAN, BOWLER, BOWLER, ALL_ROUNDER});
}

const PlayerRole* PlayerRole::withSavedKey(std::string_view key) {
    // The default value is in the table too, so a player saved without a role can be found again.
    static constexpr std::array TABLE{BATSMAN, BOWLER, ALL_ROUNDER, PlayerRole{}};
    return findBySavedKey(TABLE, key);
}

} // namespace kivo
