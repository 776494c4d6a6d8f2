/*
 * Plans who bowls each over of a twenty-over innings. Manual changes and the automatic filling
 * work on the same list of slots, where over n sits at index n - 1 and null means nobody. The
 * automatic filling goes from the first over to the last, asking mayBowl for each candidate and
 * leaving filled slots alone.
 */
#include "match/sides/bowling_lineup.h"

#include "core/player/player.h"
#include "foundation/archive/archive.h"
#include "foundation/random.h"

#include <algorithm>

namespace kivo {
namespace {

// 20 overs at 4 each need 5 bowlers.
constexpr std::size_t NUM_BOWLERS = BowlingLineup::NUM_OVERS / BowlingLineup::MAX_OVERS_PER_BOWLER;

// Someone with many overs left is brought back in time, so that he never has to bowl two in a row at the end.
bool isOverdue(int oversAssigned, int over) {
    // From over 9 this picks out a bowler with 0 or 1 overs, from over 17 also one with exactly 2.
    return (over >= 9 && oversAssigned < 2) || (over >= 17 && oversAssigned == 2);
}

} // namespace

const std::shared_ptr<Player>& BowlingLineup::getBowlerForOver(int over) const {
    // Static, because the method returns a reference that must outlive the call.
    static const std::shared_ptr<Player> nobody;
    return over >= 1 && over <= NUM_OVERS ? lineup[over - 1] : nobody;
}

std::vector<int> BowlingLineup::getOversForPlayer(const Player& player) const {
    std::vector<int> overs;
    for (int over = 1; over <= NUM_OVERS; ++over) {
        if (getBowlerForOver(over).get() == &player) {
            overs.push_back(over);
        }
    }
    return overs;
}

int BowlingLineup::getNumOversAssignedToBowler(const Player& bowler) const {
    return static_cast<int>(std::ranges::count(lineup, &bowler, [](const auto& slot) { return slot.get(); }));
}

// Asking for overs 0 and 21 yields nobody, so the first and last overs need no special case.
bool BowlingLineup::mayBowl(const Player& bowler, int over) const {
    return getBowlerForOver(over - 1).get() != &bowler && getBowlerForOver(over + 1).get() != &bowler &&
           getNumOversAssignedToBowler(bowler) < MAX_OVERS_PER_BOWLER;
}

void BowlingLineup::setBowlerForOver(int over, std::shared_ptr<Player> bowler) {
    for (const int neighbour : {over - 1, over + 1}) {
        // A match with a bowler who is not null also proves that the neighbour lies within 1 to
        // 20, so it can be used as an index.
        if (bowler && getBowlerForOver(neighbour) == bowler) {
            lineup[neighbour - 1].reset();
        }
    }
    lineup.at(over - 1) = std::move(bowler);
}

void BowlingLineup::removePlayerFromLineup(const Player& player) {
    for (const int over : getOversForPlayer(player)) {
        lineup[over - 1].reset();
    }
}

void BowlingLineup::clear(int oversToKeep) {
    // The clamp keeps the start inside the list: 6 empties overs 7 to 20, and 25 empties none.
    std::fill(lineup.begin() + std::clamp(oversToKeep, 0, NUM_OVERS), lineup.end(), nullptr);
}

void BowlingLineup::assignDefaultBowlingLineup(const std::vector<std::shared_ptr<Player>>& players) {
    auto candidates = players;
    std::ranges::stable_sort(candidates, std::greater(), &Player::getBowlingOVR);
    candidates.resize(std::min(candidates.size(), NUM_BOWLERS));
    for (int over = 1; over <= NUM_OVERS; ++over) {
        if (!lineup[over - 1]) {
            lineup[over - 1] = getBowler(candidates, over);
        }
    }
}

// An empty slot fails the check just as a bowler from outside the eleven does, so either one leads
// to a fresh plan.
void BowlingLineup::completeFor(const std::vector<std::shared_ptr<Player>>& eleven) {
    assignDefaultBowlingLineup(eleven);
    const auto isPlaying = [&](const auto& bowler) { return std::ranges::find(eleven, bowler) != eleven.end(); };
    if (!std::ranges::all_of(lineup, isPlaying)) {
        clear(0);
        assignDefaultBowlingLineup(eleven);
    }
}

std::shared_ptr<Player> BowlingLineup::getBowler(const std::vector<std::shared_ptr<Player>>& candidates,
                                                 int over) const {
    std::array<const std::shared_ptr<Player>*, NUM_BOWLERS> pool{};
    int poolSize = 0;
    for (const auto& candidate : candidates) {
        if (!mayBowl(*candidate, over)) {
            continue;
        }
        // Comes after mayBowl, so even an overdue bowler gets neither consecutive overs nor a
        // fifth one. The first overdue candidate wins outright; the others go into the random
        // draw.
        if (isOverdue(getNumOversAssignedToBowler(*candidate), over)) {
            return candidate;
        }
        pool.at(poolSize++) = &candidate;
    }
    return poolSize == 0 ? nullptr : *pool[rng::range(0, poolSize, rng::Source::SHARED)];
}

void BowlingLineup::savedFields(Archive& archive) {
    archive.fieldWithGaps("lineup", lineup);
    // The other methods index up to NUM_OVERS without looking at the size.
    archive.require(lineup.size() == NUM_OVERS, "a bowling plan is not for twenty overs");
}

} // namespace kivo
