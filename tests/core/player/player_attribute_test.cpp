/*
 * Checks what each tested trait adds to or takes from a player's skills, and in which match
 * situations it does so. The first test is a table in which a trait is asked twice, once where its
 * condition fails and once where it holds. The other two cover a trait without a condition and the
 * pool from which rewards are drawn.
 */
#include "core/player/player_attribute.h"

#include "foundation/random.h"

#include <gmock/gmock.h>

#include <set>

namespace kivo {
namespace {

using Bat = BattingAttribute;
using Bowl = BowlingAttribute;

TEST(PlayerAttribute, CountsOnlyWhileItsConditionHolds) {
    // The over numbers sit on the borders: a finisher counts from over 17, not 16, and the new
    // ball lasts from over 1 to 5, with 0 outside. The partnership breaker needs at least 10 runs
    // from both batters, so 40 and 9 do not suffice. Batting traits change the first two
    // modifiers, bowling traits the last two.
    const struct {
        PlayerAttribute trait;
        MatchSituation without;
        MatchSituation with;
        SkillModifiers modifiers;
    } cases[] = {
        {Bat::FINISHER, {.overNumber = 16}, {.overNumber = 17}, {5, 5, 0, 0}},
        {Bowl::POOR_DEATH_BOWLER, {.overNumber = 16}, {.overNumber = 20}, {0, 0, -3, -3}},
        {Bat::POOR_AGAINST_NEW_BALL, {.overNumber = 6}, {.overNumber = 5}, {-3, -3, 0, 0}},
        {Bat::POOR_AGAINST_NEW_BALL, {.overNumber = 0}, {.overNumber = 1}, {-3, -3, 0, 0}},
        {Bowl::PARTNERSHIP_BREAKER, {.bat1Runs = 40, .bat2Runs = 9}, {.bat1Runs = 10, .bat2Runs = 10}, {0, 0, 0, 5}},
        {Bat::THE_WALL, {.isGreenBelt = true}, {.isFlatTrack = true}, {5, 0, 0, 0}},
        {Bat::POOR_ON_GREEN_BELTS, {.isCrackedAndUneven = true}, {.isGreenBelt = true}, {-3, -3, 0, 0}},
        {Bat::POOR_ON_CRACKED_PITCHES, {.isFlatTrack = true}, {.isCrackedAndUneven = true}, {-3, -3, 0, 0}},
        {Bat::THRIVES_AGAINST_SEAM, {.isSpinBowling = true}, {.isSeamBowling = true}, {3, 3, 0, 0}},
        {Bat::POOR_AGAINST_SPIN, {.isSeamBowling = true}, {.isSpinBowling = true}, {-3, -3, 0, 0}},
        {Bat::SPECIALIST_CHASING, {.isFirstInning = true}, {.isFirstInning = false}, {3, 3, 0, 0}},
        {Bat::SPECIALIST_BATTING_FIRST, {.isFirstInning = false}, {.isFirstInning = true}, {3, 3, 0, 0}},
        {Bowl::POWERPLAY_SPECIALIST, {}, {.isPowerPlay = true}, {0, 0, 5, 5}},
    };
    for (const auto& [trait, without, with, modifiers] : cases) {
        SCOPED_TRACE(trait.name());
        EXPECT_EQ(trait.getModifiers(without), SkillModifiers{});
        EXPECT_EQ(trait.getModifiers(with), modifiers);
        // The display values take no situation and show the full effect, whether or not the
        // condition holds at the moment.
        EXPECT_EQ(trait.getRawModifiersForDisplay(), modifiers);
    }
}

TEST(PlayerAttribute, ErraticCostsIncisivenessWhateverItsDescriptionSays) {
    // An empty situation is enough to bring the penalty, and the modifiers not named here must be
    // zero.
    EXPECT_EQ(Bowl::ERRATIC.getModifiers({}), (SkillModifiers{.incisiveness = -5}));
}

TEST(PlayerAttribute, RewardsAreDrawnFromTwelvePositiveTraits) {
    // A fixed seed makes the draws repeatable.
    rng::seed(1);
    std::set<std::string_view> drawn;
    for (int i = 0; i < 500; ++i) {
        drawn.insert(PlayerAttribute::getRandomAttributePositiveAttribute().name());
    }
    // The set drops repeated draws, so the matcher demands that all twelve names turned up and
    // that no other did.
    EXPECT_THAT(drawn, testing::UnorderedElementsAre("Big Hitter", "The Wall", "Finisher", "Thrives Against Seam",
                                                     "Thrives Against Spin", "Specialist Batting First",
                                                     "Specialist Chasing", "Flat Track Bully", "Death Bowler",
                                                     "Partnership Breaker", "Stock Bowler", "Speedster"));
}

} // namespace
} // namespace kivo
