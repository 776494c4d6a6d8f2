/*
 * Gives each player of the fielding side an empty bowling record and finds that record again by
 * player.
 */
#include "match/sides/bowling_eleven.h"

#include "foundation/archive/archive.h"

#include <algorithm>

namespace kivo {
namespace {

// Takes the list as auto&, so that both overloads of getBowlerForPlayer share it and a const list
// yields a const pointer. The pointer leads into the vector itself and is valid until that vector
// reallocates.
auto* findIn(auto& bowlers, const Player& player) {
    const auto found = std::ranges::find(bowlers, &player, [](const Bowler& bowler) { return bowler.player.get(); });
    return found == bowlers.end() ? nullptr : &*found;
}

} // namespace

BowlingEleven::BowlingEleven(const std::vector<std::shared_ptr<Player>>& players) {
    bowlers.reserve(players.size());
    for (const auto& player : players) {
        bowlers.push_back({.player = player});
    }
}

std::vector<std::shared_ptr<Player>> BowlingEleven::players() const {
    std::vector<std::shared_ptr<Player>> eleven(bowlers.size());
    std::ranges::transform(bowlers, eleven.begin(), &Bowler::player);
    return eleven;
}

const Bowler* BowlingEleven::getBowlerForPlayer(const Player& player) const {
    return findIn(bowlers, player);
}

Bowler* BowlingEleven::getBowlerForPlayer(const Player& player) {
    return findIn(bowlers, player);
}

void BowlingEleven::savedFields(Archive& archive) {
    archive.field("bowlers", bowlers);
}

} // namespace kivo
