/*
 * Turns a scorecard into display texts: the total of each side in batting order, and the summary
 * of the match.
 */
#include "season/calendar/ui/match_result.h"

#include "match/scorecard/scorecard.h"
#include "match/scorecard/scorecard_text.h"
#include "platform/text.h"

namespace kivo {
namespace {

InningsTotal inningsTotalOf(const Team& club, const Inning* inning) {
    InningsTotal total{.club = ClubLook::of(club)};
    // The club is set before this check, so a side without an inning still shows its look beside
    // blank texts.
    if (inning != nullptr) {
        total.score = qs(scorecard_text::score(*inning));
        total.overs = qs(inning->getOversReadable());
    }
    return total;
}

} // namespace

MatchResult MatchResult::of(const Scorecard& scorecard) {
    return {.first = inningsTotalOf(*scorecard.teamBattingFirst, scorecard.firstInning.get()),
            .second = inningsTotalOf(*scorecard.teamBattingSecond, scorecard.secondInning.get()),
            .summary = qs(scorecard.getMatchSummary())};
}

} // namespace kivo
