#pragma once

#include "season/legends/match_center_legends_match.h"

namespace kivo {

// The career's schedule of legends matches.
class MatchCenterLegendsGameManager {
public:
    // Empty until the first is scheduled.
    std::shared_ptr<MatchCenterLegendsMatch> currentMatch;
    int indexOfNextLegendsMatch = -1;

    // The opponent of the current match: the eight teams take turns.
    const LegendaryTeam& getLegendsTeamToPlayAgainst() const;

    // True when there is no match yet, or the last is over with nothing left to claim.
    bool isNextMatchDue(DateTime now) const;
    // The next window opens when the running one ends, or else opened at the start of today.
    void scheduleNextMatch(DateTime now);

    static constexpr std::string_view SAVED_NAME = "MatchCenterLegendsGameManager";
    void savedFields(Archive& archive);
};

} // namespace kivo
