/*
 * Rolls the outcome of one delivery in stages: first whether the batter is out, then whether he
 * finds the boundary, then the smaller scores. Skill and intent alter only the odds of the first
 * two stages; the rest is the same for everyone.
 */
#include "match/outcome/ball_result_computer.h"

#include "foundation/random.h"

namespace kivo {
namespace {

// Integer division drops the remainder towards zero, so a skill gap of 19 is one step and a gap of
// 9 either way is none.
constexpr int SKILL_POINTS_PER_STEP = 10;

// How much longer the odds of a wicket get.
int wicketCaution(AggressionLevel level) {
    if (level.isVeryAggressive()) {
        return -4;
    }
    if (level.isAggressive()) {
        return -1;
    }
    if (level.isDefensive()) {
        return 2;
    }
    return level.isVeryDefensive() ? 4 : 0;
}

// How much longer the odds of a big shot get.
int shotCaution(AggressionLevel level) {
    if (level.isVeryAggressive()) {
        return -3;
    }
    if (level.isAggressive()) {
        return -1;
    }
    // A very defensive batter gets 0 here because findsTheBoundary has already turned him away.
    return level.isDefensive() ? 2 : 0;
}

bool findsTheBoundary(const Delivery& delivery) {
    if (delivery.level.isVeryDefensive()) {
        return false;
    }
    // With economy 60, aggression 40, an attack score of 0 and an aggressive level this is 5 + 2 +
    // 0 - 1, one in 6. A second draw must then succeed too.
    const int odds = 5 + (delivery.economy - delivery.aggression) / SKILL_POINTS_PER_STEP +
                     (delivery.attackScore < 0 ? 1 : 0) + shotCaution(delivery.level);
    return rng::oneIn(odds) && rng::range(0, 3) < 2;
}

} // namespace

int BallResultComputer::computeResult(const Delivery& delivery) {
    return isOut(delivery) ? WICKET : getRuns(delivery);
}

bool BallResultComputer::isOut(const Delivery& delivery) {
    // Two balls in three are safe, whoever bowls to whom.
    if (!rng::oneIn(3)) {
        return false;
    }
    // Larger odds favour the batter. Consistency 70 against incisiveness 50 at a neutral level,
    // with an attack score of 0, gives one in 10, or one in 30 with the draw above.
    return rng::oneIn(8 + (delivery.consistency - delivery.incisiveness) / SKILL_POINTS_PER_STEP -
                      (delivery.attackScore > 0 ? 1 : 0) + wicketCaution(delivery.level));
}

int BallResultComputer::getRuns(const Delivery& delivery) {
    if (findsTheBoundary(delivery)) {
        return rng::oneIn(4) && !delivery.level.isDefensive() ? 6 : 4;
    }
    // Each draw is made only if the last one failed. Without a boundary, a single comes 40 times
    // in 80, a two 10 times, a three once and a dot ball 29 times.
    if (rng::oneIn(2)) {
        return 1;
    }
    if (rng::oneIn(4)) {
        return 2;
    }
    return rng::oneIn(30) ? 3 : 0;
}

} // namespace kivo
