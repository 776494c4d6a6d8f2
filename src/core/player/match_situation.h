#pragma once

namespace kivo {

// What a trait can depend on, as it stands when a ball is bowled.
struct MatchSituation {
    bool isFlatTrack = false;
    bool isCrackedAndUneven = false;
    bool isGreenBelt = false;
    bool isFirstInning = false;
    bool isPowerPlay = false;
    bool isSeamBowling = false;
    bool isSpinBowling = false;
    // From 1; 0 before the first over.
    int overNumber = 0;
    // The scores of the two batters at the crease.
    int bat1Runs = 0;
    int bat2Runs = 0;
};

} // namespace kivo
