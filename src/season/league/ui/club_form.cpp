/*
 * Reduces a club's scorecards to its five latest results.
 */
#include "season/league/ui/club_form.h"

#include "match/scorecard/scorecard.h"
#include "season/seasons/season.h"

namespace kivo {

QStringList recentForm(const Season& season, const Team& club) {
    constexpr qsizetype BOXES = 5;
    // Starting with five dashes pads short histories: a win and then a loss make seven entries,
    // whose last five are "-", "-", "-", "W", "L".
    QStringList results(BOXES, "-");
    for (const auto& scorecard : season.getScorecardsForTeam(club)) {
        const auto winner = scorecard->getWinningTeamOrNullIfTie();
        // Clubs are compared by address, so the caller must pass the season's own team object, not
        // a copy.
        const char* decided = winner.get() == &club ? "W" : "L";
        results.append(winner ? decided : "T");
    }
    return results.last(BOXES);
}

} // namespace kivo
