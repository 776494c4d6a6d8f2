/*
 * Checks the lines of text drawn from an innings, including the dash shown where a rate has no
 * balls to divide by.
 */
#include "match/scorecard/scorecard_text.h"

#include "match/scripted_match.h"

namespace kivo {

using namespace scorecard_text;
using ScorecardText = ScriptedMatch;

TEST_F(ScorecardText, CountsExtrasInTheScoreButNotInTheOver) {
    start(*user);
    EXPECT_EQ(extras(inning()), "EXTRAS: 0");
    EXPECT_EQ(strikeRate(*batter(0)), "-");

    const Bowler& bowler = *inning().getCurrentBowler();
    play("w");
    EXPECT_EQ(economy(bowler), "-");
    // With the earlier wide, the wickets fall on legal balls 2 and 6, at totals of 2 and 6. Six
    // runs from six legal balls make the economy 6.
    play("1Wn00n0wwW");
    EXPECT_EQ(fallOfWickets(inning()),
              "2/1 (" + batter(1)->batsman->name() + " - 0.2), 6/2 (" + batter(2)->batsman->name() + " - 0.6)");
    EXPECT_EQ(extras(inning()), "EXTRAS: 5(2 NB 3 W)");
    EXPECT_EQ(economy(bowler), "6");
    EXPECT_TRUE(yetToBat(inning()).starts_with(batter(4)->batsman->name() + ", "));
}

TEST_F(ScorecardText, RoundsHalvesToEven) {
    Batter batter;
    batter.ballsFaced = 8;
    // The exact rates are 12.5, 37.5 and 200, so one half goes down to 12 and the other up to 38.
    for (const auto& [runs, rate] : {std::pair{1, "12"}, {3, "38"}, {16, "200"}}) {
        batter.runsScored = runs;
        EXPECT_EQ(strikeRate(batter), rate);
    }
}

} // namespace kivo
