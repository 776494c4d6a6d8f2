/*
 * Builds two one-line news texts from the season's rounds: one looks back at the round before the
 * next, the other ahead to the next itself. Both join their matches into a single string.
 */
#include "engagement/headlines/headlines.h"

#include "core/team/team.h"
#include "match/scorecard/scorecard.h"
#include "season/seasons/season.h"

#include <fmt/core.h>

namespace kivo {

std::string mainMenuHeadline(const Season& season) {
    if (season.nextRoundNumber() == 1) {
        return fmt::format("Welcome to the start of the {} season!", season.year);
    }
    std::string headline = "Recent results: ";
    // Round 1 has returned above, so this number is at least 1: with round 5 next, round 4 is
    // listed.
    for (const auto& scorecard : season.getScorecardsForRound(season.nextRoundNumber() - 1)) {
        const MatchDayCalendarItem& fixture = *scorecard->matchDayItem;
        headline += fmt::format("{} vs {} - {}; ", fixture.homeTeam->name, fixture.awayTeam->name,
                                scorecard->getMatchSummary());
    }
    return headline;
}

std::string previewHeadline(const Season& season) {
    // Tested first, as no next round is left to ask for then.
    if (season.isEndOfSeason()) {
        return {};
    }
    std::string headline = "Other games coming up: ";
    for (const auto& fixture : season.getGamesInNextRound()) {
        if (!fixture->isUserTeamGame()) {
            headline += fmt::format(" {} vs {}; ", fixture->homeTeam->name, fixture->awayTeam->name);
        }
    }
    return headline;
}

} // namespace kivo
