#pragma once

#include "season/statistics/stats_base.h"

namespace kivo {

class Batter;
class Bowler;
class Scorecard;
class Team;

// A club's results and records over some seasons. Of two equal records the earlier stands.
struct ClubHistory {
    static ClubHistory of(const Team& club, const StatsBase::Seasons& seasons);

    int won = 0;
    int lost = 0;
    int tied = 0;
    // Both are null before the first match.
    const Batter* highestScore = nullptr;
    const Bowler* bestFigures = nullptr;

private:
    void addRecords(const Team& club, const Scorecard& scorecard);
};

} // namespace kivo
