#pragma once

#include "match/inning/inning.h"
#include "match/scorecard/scorecard.h"
#include "season/calendar/match_day_calendar_item.h"
#include "season/seasons/season.h"
#include "support/test_career.h"

namespace kivo {

struct InningsScore {
    int runs;
    int wickets;
};

// The user's next fixture as if it had ended with these scores, the user batting first or second. No ball is recorded.
inline Scorecard finishedMatch(bool userBatsFirst, InningsScore first, InningsScore second) {
    const auto fixture = GameManager::currentSeason().getPlayerNextGame();
    Scorecard scorecard(fixture,
                        fixture->homeTeam->isUserTeam() == userBatsFirst ? *fixture->homeTeam : *fixture->awayTeam);
    scorecard.startFirstInnings();
    scorecard.firstInning->runsScored = first.runs;
    scorecard.firstInning->wickets = first.wickets;
    scorecard.startSecondInnings(first.runs + 1);
    scorecard.secondInning->runsScored = second.runs;
    scorecard.secondInning->wickets = second.wickets;
    scorecard.state = Scorecard::State::MATCH_ENDED;
    return scorecard;
}

} // namespace kivo
