#pragma once

#include "season/tournaments/tournament.h"

namespace kivo {

// The career's current tournament of each kind.
class TournamentManager {
public:
    // Empty until the first `advance`.
    std::shared_ptr<Tournament> dailyTournament;
    std::shared_ptr<Tournament> weekendTournament;

    int weekendQualificationPoints() const { return m_points; }
    // The value before the last change, from which the pop-up counts.
    int previousWeekendQualificationPoints() const { return m_previousPoints; }
    void setWeekendQualificationPoints(int points);

    // For each tick of the trusted clock: creates the first tournament of the kind, or moves on by one from a
    // tournament that is over with nothing left to claim. Gives the current one.
    const std::shared_ptr<Tournament>& advance(TournamentKind kind, DateTime now);

    bool isQualifiedFor(const Tournament& tournament) const;
    // Entering the weekend tournament spends every qualification point.
    void enter(Tournament& tournament);
    // Pays what an ended tournament has earned, once, and gives what was paid.
    TournamentReward claimRewards(Tournament& tournament);

    static constexpr std::string_view SAVED_NAME = "TournamentManager";
    void savedFields(Archive& archive);

private:
    int m_points = 0;
    int m_previousPoints = 0;
};

} // namespace kivo
