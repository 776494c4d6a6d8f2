/*
 * Fills the overlays that close an innings and a match, taking their texts from the scorecard and
 * handing the caller's action to the main button.
 */
#include "matchday/overlays/result_overlays.h"

#include "core/team/team.h"
#include "match/scorecard/scorecard.h"
#include "match/scorecard/scorecard_text.h"

namespace kivo {

void InningsCompletedOverlay::load(const Inning& firstInning, const Team& userClub, const Action& startSecondInnings) {
    placeOnCanvas<InningsCompletedOverlay>("InningsCompletedOverlay", [&](InningsCompletedOverlay& overlay) {
        overlay.Initialize(scorecard_text::score(firstInning), firstInning.getOversReadable(), startSecondInnings,
                           "Start Second Innings");
        overlay.teamLogo = qs(userClub.spriteName);
        // The teams are compared by address, so both must be the same object. With 150 scored, the
        // user defends 150 or needs 151, as level scores do not win.
        overlay.task = firstInning.battingTeam.get() == &userClub
                           ? QString("You have %1 runs to defend.").arg(firstInning.runsScored)
                           : QString("You need %1 runs to win.").arg(firstInning.runsScored + 1);
    });
}

void MatchEndOverlay::load(const Scorecard& scorecard, const Action& endMatch) {
    placeOnCanvas<MatchEndOverlay>("MatchEndOverlay", [&](MatchEndOverlay& overlay) {
        // This is set first because the title below depends on it.
        overlay.isWon = scorecard.didUserTeamWin();
        overlay.Initialize(overlay.isWon ? "You won!" : "Match Over", {}, endMatch, "View Scorecard");
        overlay.result = MatchResult::of(scorecard);
    });
}

} // namespace kivo
