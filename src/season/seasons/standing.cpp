/*
 * Works out the league table from scorecards alone. For each club it adds up results, runs and
 * overs over the matches the club took part in, derives a net run rate, and then sorts the lines.
 * Nothing is cached, so the table follows the scorecards it is given.
 */
#include "season/seasons/standing.h"

#include "core/team/team.h"
#include "match/scorecard/rates.h"
#include "match/scorecard/scorecard.h"

#include <algorithm>
#include <cctype>

namespace kivo {
namespace {

// Runs over whole overs, for one side of the net run rate.
struct Scoring {
    int runs = 0;
    int overs = 0;

    float rate() const { return runsPerOver(runs, static_cast<float>(overs)); }
};

bool isAlphabeticallyBefore(const std::string& a, const std::string& b) {
    // `std::tolower` is defined only for unsigned char values and EOF, so a negative char must not
    // reach it. Case is ignored in the order.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::lexicographical_compare(a, b, {}, lower, lower);
}

bool ranksAbove(const Standing& a, const Standing& b) {
    // Two lines equal in everything give false both ways, as sorting requires; they keep the order
    // of the team list.
    if (a.points() != b.points()) {
        return a.points() > b.points();
    }
    // The rates are already rounded to three decimals, so clubs level to that precision go on to
    // the name.
    if (a.netRunRate != b.netRunRate) {
        return a.netRunRate > b.netRunRate;
    }
    return isAlphabeticallyBefore(a.team->name, b.team->name);
}

} // namespace

ClubRecord ClubRecord::of(const Team& club, const std::vector<std::shared_ptr<Scorecard>>& scorecards) {
    ClubRecord record;
    Scoring scored;
    Scoring conceded;
    for (const auto& scorecard : scorecards) {
        if (!scorecard->isTeamPlaying(club)) {
            continue;
        }
        // Clubs are matched by address, so `club` must be the same object that the scorecard
        // holds.
        const bool battedFirst = scorecard->teamBattingFirst.get() == &club;
        const Inning& chase = *scorecard->secondInning;
        const int runsFor = (battedFirst ? *scorecard->firstInning : chase).runsScored;
        const int runsAgainst = (battedFirst ? chase : *scorecard->firstInning).runsScored;
        record.won += runsFor > runsAgainst ? 1 : 0;
        record.lost += runsFor < runsAgainst ? 1 : 0;
        record.tied += runsFor == runsAgainst ? 1 : 0;

        // An innings counts as twenty overs, except a chase that the club won or failed to beat.
        const bool hasWon = scorecard->getWinningTeamOrNullIfTie().get() == &club;
        scored.runs += runsFor;
        // If the club chases 150 and wins with 151 in 18 overs, it scores at 151/18 = 8.389 and
        // concedes at 150/20 = 7.5, a net rate of 0.889. Had it lost the chase, its own side would
        // count the full twenty overs.
        scored.overs += !battedFirst && hasWon ? chase.getOversCompleted() : Inning::NUM_OVERS;
        conceded.runs += runsAgainst;
        conceded.overs += battedFirst && !hasWon ? chase.getOversCompleted() : Inning::NUM_OVERS;
    }
    record.netRunRate = static_cast<float>(roundToDecimals(scored.rate() - conceded.rate(), 3));
    return record;
}

std::vector<Standing> Standing::table(const std::vector<std::shared_ptr<Team>>& teams,
                                      const std::vector<std::shared_ptr<Scorecard>>& scorecards) {
    std::vector<Standing> lines;
    for (const auto& club : teams) {
        lines.push_back({ClubRecord::of(*club, scorecards), club});
    }
    std::ranges::stable_sort(lines, ranksAbove);
    return lines;
}

} // namespace kivo
