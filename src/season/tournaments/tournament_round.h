/*
 * Describes one round of a tournament: the opponent, the match, the reward and, later, the result.
 */
#pragma once

#include "season/tournaments/tournament_config.h"

#include <memory>

namespace kivo {

class MatchDayCalendarItem;
class Scorecard;
class Team;

struct TournamentRound {
    std::shared_ptr<Team> opponent;
    // From 1.
    int roundNumber = 0;
    // Copied from the config when the round is drawn, and saved with it, so it doesn't follow
    // later changes to the config.
    TournamentReward reward;
    std::shared_ptr<MatchDayCalendarItem> calendarItem;
    // Empty until it is played.
    std::shared_ptr<Scorecard> scorecard;

    std::string getRoundTitle(const TournamentConfig& config) const;

    static constexpr std::string_view SAVED_NAME = "TournamentRound";
    void savedFields(Archive& archive);
};

} // namespace kivo
