#pragma once

#include "season/tournaments/tournament_round.h"

namespace kivo {

// A knock-out against ever stronger opponents. Its times are on the trusted clock.
class Tournament {
public:
    // Where the match controller files a tournament match.
    static inline std::shared_ptr<TournamentRound> currentRoundBeingPlayed;

    Tournament() = default;
    Tournament(TournamentKind tournamentKind, DateTime end) : kind(tournamentKind), endTime(end) {}

    // Midnight tonight, or the first Monday's midnight from today's on.
    static DateTime getNextTournamentEndTime(TournamentKind kind, DateTime now);

    bool rewardsClaimed = false;
    bool userHasEntered = false;
    TournamentKind kind = TournamentKind::DAILY;
    DateTime endTime;
    // Empty until `getTournamentRounds` draws the opponents.
    std::vector<std::shared_ptr<TournamentRound>> rounds;

    const TournamentConfig& config() const { return TournamentConfig::of(kind); }
    const std::vector<std::shared_ptr<TournamentRound>>& getTournamentRounds();

    DateTime startTime() const { return endTime - config().length; }
    // By time, by a round not won, or after the final.
    bool hasEnded(DateTime now) const;

    // True also when no round was played, which earns nothing.
    bool areRewardsClaimedIfEligible() const;
    // That of the last round played, won or not.
    TournamentReward getTournamentRewardEarned() const;

    static constexpr std::string_view SAVED_NAME = "Tournament";
    void savedFields(Archive& archive);
};

} // namespace kivo
