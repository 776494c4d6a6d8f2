/*
 * Compares the batter and the bowler with the lowest rank in their lists and returns one of the
 * two. Both lists must hold someone, as the results are dereferenced at once.
 */
#include "match/scorecard/man_of_the_match.h"

#include "match/sides/batting_eleven.h"
#include "match/sides/bowling_eleven.h"

#include <algorithm>

namespace kivo {

std::shared_ptr<Player> chooseManOfTheMatch(const BattingEleven& batting, const BowlingEleven& bowling) {
    const Batter& batter = **std::ranges::min_element(batting.batters, {}, &Batter::rank);
    const Bowler& bowler = *std::ranges::min_element(bowling.bowlers, {}, &Bowler::rank);
    const int runs = batter.runsScored;
    const int wickets = bowler.getWicketsTaken();
    // Five wickets always win it. Four lose to 101 runs or more, three to 71 or more, and fewer
    // than three always lose.
    const bool isBowlersDay = wickets >= 5 || (wickets == 4 && runs <= 100) || (wickets == 3 && runs <= 70);
    return isBowlersDay ? bowler.player : batter.batsman;
}

} // namespace kivo
