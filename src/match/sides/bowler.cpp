/*
 * Works out a bowler's figures from his overs at each call. No totals are stored, so a change to a
 * shared over shows up at once.
 */
#include "match/sides/bowler.h"

#include "core/player/player.h"
#include "foundation/archive/archive.h"

#include <fmt/core.h>

#include <functional>

namespace kivo {
namespace {

// The count is a member function of Over, so one loop serves balls, runs and wickets; no overs
// give 0.
int sumOver(const std::vector<std::shared_ptr<Over>>& overs, int (Over::*count)() const) {
    int sum = 0;
    for (const auto& over : overs) {
        sum += std::invoke(count, over);
    }
    return sum;
}

} // namespace

int Bowler::getBallsBowled() const {
    return sumOver(overs, &Over::numBallsBowled);
}

int Bowler::getRunsConceded() const {
    return sumOver(overs, &Over::getRunsConceded);
}

int Bowler::getWicketsTaken() const {
    return sumOver(overs, &Over::getWicketsTakenNotIncludingRunOuts);
}

std::string Bowler::getOversBowledString() const {
    const int balls = getBallsBowled();
    // The digit after the point counts balls, not tenths: with six-ball overs, 20 balls print as
    // 3.2.
    return overs.empty() ? "" : fmt::format("{}.{}", balls / Over::LEGAL_BALLS, balls % Over::LEGAL_BALLS);
}

std::string Bowler::getPrintableFigures() const {
    return fmt::format("{}/{}", getWicketsTaken(), getRunsConceded());
}

void Bowler::savedFields(Archive& archive) {
    archive.requiredField("player", player);
    archive.field("overs", overs);
}

} // namespace kivo
