/*
 * Holds the sums behind the statistics: totals that grow by one innings or spell at a time, and
 * flat lists of all batter or bowler records in some seasons. The lists point into the scorecards,
 * so the seasons must outlive them.
 */
#include "season/statistics/player_totals.h"

#include "match/scorecard/scorecard.h"
#include "season/seasons/season.h"

namespace kivo {
namespace {

template <class Visit>
void forEachInning(const StatsBase::Seasons& seasons, Visit visit) {
    for (const auto& season : seasons) {
        for (const auto& scorecard : season->scorecards) {
            // The first innings comes before the second to keep the order of play, which later
            // decides between equal values.
            visit(*scorecard->firstInning);
            visit(*scorecard->secondInning);
        }
    }
}

} // namespace

void BattingTotals::add(const Batter& innings) {
    runs += innings.runsScored;
    balls += innings.ballsFaced;
    dismissals += innings.isOut() ? 1 : 0;
    notOuts += innings.isBatting() ? 1 : 0;
    // A score counts in one of the two: 99 is a fifty, 100 is a hundred and no longer a fifty.
    fifties += innings.runsScored >= 50 && innings.runsScored < 100 ? 1 : 0;
    hundreds += innings.runsScored >= 100 ? 1 : 0;
    fours += innings.fours;
    sixes += innings.sixes;
}

void BowlingTotals::add(const Bowler& spell) {
    runs += spell.getRunsConceded();
    balls += spell.getBallsBowled();
    wickets += spell.getWicketsTaken();
}

std::vector<const Batter*> battersOf(const StatsBase::Seasons& seasons) {
    std::vector<const Batter*> batters;
    forEachInning(seasons, [&](const Inning& inning) {
        for (const auto& batter : inning.battingEleven.batters) {
            batters.push_back(batter.get());
        }
    });
    return batters;
}

std::vector<const Bowler*> bowlersOf(const StatsBase::Seasons& seasons) {
    std::vector<const Bowler*> bowlers;
    forEachInning(seasons, [&](const Inning& inning) {
        for (const Bowler& bowler : inning.bowlingEleven.bowlers) {
            bowlers.push_back(&bowler);
        }
    });
    return bowlers;
}

} // namespace kivo
