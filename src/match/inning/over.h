/*
 * Holds one over as the balls bowled in it, in order, extras included, and derives every figure
 * from that list. Callers add to the list directly, so no cached total can go stale.
 */
#pragma once

#include "match/inning/ball.h"

#include <vector>

namespace kivo {

class Over {
public:
    static constexpr int LEGAL_BALLS = 6;

    Over() = default;
    explicit Over(int number);

    std::vector<Ball> balls;
    // From 1.
    int overNumber = 0;

    // Legal balls only.
    int numBallsBowled() const;
    // There are never more legal balls than balls, so the size test merely spares the count early
    // in the over.
    bool isEndOfOver() const { return balls.size() >= LEGAL_BALLS && numBallsBowled() >= LEGAL_BALLS; }
    bool isLastBallNoBall() const;

    // Extras of every kind are charged to the over.
    int getRunsConceded() const;
    int getWicketsTakenNotIncludingRunOuts() const;
    // These four count deliveries, not the runs they cost.
    int getNoBalls() const { return count(ExtrasRuns::NO_BALL); }
    int getWides() const { return count(ExtrasRuns::WIDE); }
    int getByes() const { return count(ExtrasRuns::BYES); }
    int getLegByes() const { return count(ExtrasRuns::LEG_BYES); }

    static constexpr std::string_view SAVED_NAME = "Over";
    void savedFields(Archive& archive);

private:
    int count(ExtrasRuns kind) const;
};

} // namespace kivo
