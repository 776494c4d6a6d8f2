/*
 * Wraps each player of a side in a Batter, keeping the given order, and finds a batter again by
 * his player.
 */
#include "match/sides/batting_eleven.h"

#include "core/player/player.h"
#include "foundation/archive/archive.h"

#include <algorithm>

namespace kivo {

BattingEleven::BattingEleven(const std::vector<std::shared_ptr<Player>>& players) {
    batters.reserve(players.size());
    for (const auto& player : players) {
        batters.push_back(std::make_shared<Batter>(player));
    }
}

const Batter* BattingEleven::getBatterForPlayer(const Player& player) const {
    // Compares addresses, so a different Player object with the same details is not found.
    const auto found = std::ranges::find(batters, &player, [](const auto& batter) { return batter->batsman.get(); });
    return found == batters.end() ? nullptr : found->get();
}

void BattingEleven::savedFields(Archive& archive) {
    archive.field("batters", batters);
}

} // namespace kivo
