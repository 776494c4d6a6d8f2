/*
 * Checks that the commentary fits the field: it may name only fielders who are present, and it
 * sends fours where nobody stands. Lines are picked at random, so the tests either collect many of
 * them or script the draws.
 */
#include "match/commentary/commentary.h"

#include "foundation/random.h"
#include "match/field/field_setup.h"
#include "support/scripted_draws.h"

#include <gmock/gmock.h>

#include <set>

namespace kivo {
namespace {

using enum NamedPosition;
using testing::Contains;
using testing::Not;
using testing::UnorderedElementsAre;

Commentary against(std::initializer_list<NamedPosition> fielders, bool isLeftHanded = false) {
    return {FieldSetup("", std::vector<FieldingPosition>(fielders.begin(), fielders.end())), isLeftHanded};
}

// Gathers the distinct lines of 500 balls from a fixed seed, which in practice is every line the
// field allows.
std::set<std::string_view> linesFor(int runs, const Commentary& commentary) {
    rng::seed(1);
    std::set<std::string_view> lines;
    for (int ball = 0; ball < 500; ++ball) {
        lines.insert(commentary.getShotPlayedDescription(runs));
    }
    return lines;
}

TEST(Commentary, NamesOnlyFieldersWhoAreThereForThatBatter) {
    // The bowler and the miss need no fielder, so these lines are left even with one man in the
    // field.
    EXPECT_THAT(linesFor(0, against({MID_ON})),
                UnorderedElementsAre("Driven straight to mid on. No runs.", "Driven straight to the bowler. No runs.",
                                     "Good delivery! He's missed that completely!"));
    // For a left-hander the sides swap, so the same fielder stands at mid off.
    EXPECT_THAT(linesFor(0, against({MID_ON}, true)), Contains("Driven straight to mid off. No runs."));
    EXPECT_EQ(against({}).getWicketTakenDescription(WicketReason::CAUGHT), "Caught behind the wicket!");
}

TEST(Commentary, FoursGoWhereTheDeepIsEmpty) {
    EXPECT_EQ(linesFor(4, against({})).size(), 12);
    // A man at deep midwicket rules out the shot over him, but the gap beside him stays open.
    const auto lines = linesFor(4, against({DEEP_MID_WICKET, LONG_ON}));
    EXPECT_THAT(lines, Contains("Finds the gap between midwicket & long on. Four!"));
    EXPECT_THAT(lines, Not(Contains("Over midwicket! Four Runs!")));
}

TEST(Commentary, ACatchIsSometimesDroppedAtSlip) {
    const Commentary commentary = against({SECOND_SLIP});
    const ScriptedDraws draws({0, 1, 1, 1});
    EXPECT_EQ(commentary.getShotPlayedDescription(0), "Edged... and it's dropped at slip!");
    EXPECT_EQ(commentary.getShotPlayedDescription(0), "Good delivery! He's missed that completely!");
    // The two calls together use up the four scripted draws. The recorded bounds also fix the
    // range asked for each time.
    EXPECT_EQ(draws.bounds, (std::vector{4, 4, 4, 2}));
}

} // namespace

} // namespace kivo
