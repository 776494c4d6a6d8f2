#pragma once

#include "season/statistics/stats_base.h"

namespace kivo {

class Batter;
class Bowler;

struct BattingTotals {
    int runs = 0;
    int balls = 0;
    int dismissals = 0;
    int notOuts = 0;
    int fifties = 0;
    int hundreds = 0;
    int fours = 0;
    int sixes = 0;

    void add(const Batter& innings);
};

struct BowlingTotals {
    int runs = 0;
    int balls = 0;
    int wickets = 0;

    void add(const Bowler& spell);
};

// Every record of every eleven, in the order of play, whether or not its player batted or bowled.
std::vector<const Batter*> battersOf(const StatsBase::Seasons& seasons);
std::vector<const Bowler*> bowlersOf(const StatsBase::Seasons& seasons);

} // namespace kivo
