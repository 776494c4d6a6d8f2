#pragma once

#include "match/outcome/aggression_level.h"

namespace kivo {

// What a delivery depends on. The skills include the players' traits and their captains' leadership.
struct Delivery {
    int consistency = 0;
    int aggression = 0;
    int economy = 0;
    int incisiveness = 0;
    int attackScore = 0;
    AggressionLevel level = AggressionLevel::NEUTRAL1;
};

// Decides what the striker does with one delivery: the only place in a match where skill counts.
class BallResultComputer {
public:
    static constexpr int WICKET = -1;

    // `WICKET`, or the runs off the bat: 0, 1, 2, 3, 4 or 6.
    static int computeResult(const Delivery& delivery);

private:
    static bool isOut(const Delivery& delivery);
    static int getRuns(const Delivery& delivery);
};

} // namespace kivo
