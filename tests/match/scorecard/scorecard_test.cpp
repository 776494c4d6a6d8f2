/*
 * Checks who wins a match and who is named its best player, from scorecards with chosen totals and
 * elevens with chosen runs and wickets.
 */
#include "match/scorecard/man_of_the_match.h"
#include "match/scripted_match.h"

namespace kivo {
namespace {

using ScorecardTest = ScriptedMatch;

TEST_F(ScorecardTest, ATieHasNoWinnerAndItsManOfTheMatchChased) {
    const auto tie = scorecardWith(fixture, 140, 140);
    EXPECT_EQ(tie->getWinningTeamOrNullIfTie(), nullptr);
    EXPECT_FALSE(tie->didUserTeamWin());
    EXPECT_EQ(tie->getMatchSummary(),
              "Tied game between " + fixture->homeTeam->name + " and " + fixture->awayTeam->name);
    EXPECT_TRUE(fixture->awayTeam->hasPlayer(*tie->MOTM));
    // One more run for the home side makes it the winner, and the choice moves to its players.
    EXPECT_TRUE(fixture->homeTeam->hasPlayer(*scorecardWith(fixture, 141, 140)->MOTM));
}

TEST_F(ScorecardTest, TheManOfTheMatchWeighsRunsAgainstWickets) {
    struct Case {
        int runs;
        int wickets;
        bool isBowler;
    };
    // The cases sit on the turning points: four wickets beat 100 runs but not 101, three beat 70
    // but not 71, and two lose even to a single run.
    for (const auto [runs, wickets, isBowler] :
         {Case{150, 5, true}, {101, 4, false}, {100, 4, true}, {71, 3, false}, {70, 3, true}, {1, 2, false}}) {
        BattingEleven batting(user->players);
        batting.batters[0]->runsScored = batting.batters[1]->runsScored = runs;
        // The two top scorers have equal runs; the ball charged to the first makes the second the
        // expected choice.
        batting.batters[0]->ballsFaced = 1;
        BowlingEleven bowling(user->players);
        const auto& over = bowling.bowlers[9].overs.emplace_back(std::make_shared<Over>(1));
        over->balls.assign(wickets, {.wicket = std::make_shared<Wicket>()});
        EXPECT_EQ(chooseManOfTheMatch(batting, bowling), user->players[isBowler ? 9 : 1]) << runs << ", " << wickets;
    }
}

} // namespace

} // namespace kivo
