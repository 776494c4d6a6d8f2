#pragma once

#include "match/inning/inning.h"
#include "match/scorecard/scorecard.h"
#include "season/calendar/match_day_calendar_item.h"
#include "season/league/league.h"
#include "support/played_matches.h"
#include "support/test_career.h"

namespace kivo {

struct InningsScore {
    int runs;
    int wickets;
};

// A match of the user's club that ended with this first total and this chase. It is filed nowhere.
inline Scorecard finishedMatch(bool userBatsFirst, int firstRuns, InningsScore chase) {
    const auto& user = GameManager::game().playerTeam();
    const auto& other = GameManager::league().teams.front();
    const auto fixture = std::make_shared<MatchDayCalendarItem>(userBatsFirst ? user : other,
                                                                userBatsFirst ? other : user, 0, DateTime());
    Scorecard scorecard = *scorecardWith(fixture, firstRuns, chase.runs);
    scorecard.secondInning->wickets = chase.wickets;
    return scorecard;
}

} // namespace kivo
