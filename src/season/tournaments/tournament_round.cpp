/*
 * Names a round and saves it. The title depends on the distance from the last round, so it needs
 * the config of the round's own tournament: of five rounds, number 3 is "Round 3" and number 4
 * "Semi Finals".
 */
#include "season/tournaments/tournament_round.h"

#include "core/team/team.h"
#include "foundation/archive/archive.h"
#include "match/scorecard/scorecard.h"
#include "season/calendar/match_day_calendar_item.h"

namespace kivo {

std::string TournamentRound::getRoundTitle(const TournamentConfig& config) const {
    const int lastRound = config.getNumRoundsInTournament();
    if (roundNumber == lastRound) {
        return "Finals";
    }
    return roundNumber == lastRound - 1 ? "Semi Finals" : "Round " + std::to_string(roundNumber);
}

void TournamentRound::savedFields(Archive& archive) {
    archive.requiredField("opponent", opponent);
    archive.field("roundNumber", roundNumber);
    archive.field("reward", reward);
    archive.requiredField("calendarItem", calendarItem);
    // Not a required field, since a round can be saved before it is played.
    archive.field("scorecard", scorecard);
}

} // namespace kivo
