/*
 * Adds up a club's results season by season and, in the same pass, looks for its highest score and
 * best bowling. The two records are pointers into the scorecards, so they hold only while those
 * scorecards do.
 */
#include "season/statistics/club_history.h"

#include "match/inning/inning.h"
#include "match/scorecard/scorecard.h"
#include "season/seasons/season.h"

namespace kivo {

ClubHistory ClubHistory::of(const Team& club, const StatsBase::Seasons& seasons) {
    ClubHistory history;
    for (const auto& season : seasons) {
        const ClubRecord results = ClubRecord::of(club, season->scorecards);
        history.won += results.won;
        history.lost += results.lost;
        history.tied += results.tied;
        for (const auto& scorecard : season->getScorecardsForTeam(club)) {
            history.addRecords(club, *scorecard);
        }
    }
    return history;
}

void ClubHistory::addRecords(const Team& club, const Scorecard& scorecard) {
    // Sides are told apart by address: a club that is not the very object the scorecard holds is
    // taken for the side batting second.
    const bool battedFirst = scorecard.teamBattingFirst.get() == &club;
    for (const auto& innings : (battedFirst ? scorecard.firstInning : scorecard.secondInning)->battingEleven.batters) {
        if (highestScore == nullptr || innings->runsScored > highestScore->runsScored) {
            highestScore = innings.get();
        }
    }
    // The club bowls while the other side bats, so the choice of innings is reversed. The lower
    // rank is the better spell.
    for (const Bowler& spell : (battedFirst ? scorecard.secondInning : scorecard.firstInning)->bowlingEleven.bowlers) {
        if (bestFigures == nullptr || spell.rank() < bestFigures->rank()) {
            bestFigures = &spell;
        }
    }
}

} // namespace kivo
