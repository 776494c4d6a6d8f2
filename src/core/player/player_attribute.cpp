/*
 * Keeps all traits in one fixed catalogue and works out what each adds to a player's skills on a
 * given ball. An attribute reaches its Rule through a pointer, and the constants for batting,
 * bowling, leadership and mental traits are tied to their entries by name during compilation. In a
 * match, getModifiers tests the rule's condition against the situation and returns the full
 * modifiers or zeros; the display variant skips that test. withSavedKey leads from a saved key
 * back to an attribute.
 */
#include "core/player/player_attribute.h"

#include "core/exceptions.h"
#include "core/utils/table.h"

#include <array>

namespace kivo {

// One row of the catalogue. Being defined in this source file, its layout can change without
// affecting code that only holds attributes.
struct PlayerAttribute::Rule {
    // Says how a trait is classed and nothing more. The sign of the effect lies in the modifiers,
    // so the two have to be kept in step by hand.
    enum Kind { POSITIVE, NEGATIVE };
    // A new condition also needs a case in holds, which throws for one it does not know.
    enum Condition {
        ALWAYS,
        FLAT_TRACK,
        CRACKED_PITCH,
        GREEN_BELT,
        NEW_BALL,
        POWER_PLAY,
        DEATH_OVERS,
        AGAINST_SEAM,
        AGAINST_SPIN,
        BATTING_FIRST,
        CHASING,
        BATTERS_SET
    };

    // Also the key by which named finds the row. It must be unique, because the search stops at
    // the first match.
    std::string_view name;
    Kind kind;
    SkillModifiers modifiers;
    Condition condition;
    // Shown text only. No calculation reads it, so changing the numbers of a row leaves its
    // description as it was.
    std::string_view description;
};

namespace {

using Rule = PlayerAttribute::Rule;
using enum Rule::Kind;
using enum Rule::Condition;

// The modifiers are consistency, aggression, economy and incisiveness. Where a description differs from them or from
// the condition, the game's balance rests on the numbers.
constexpr auto CATALOGUE = std::to_array<Rule>({
    {"Big Hitter", POSITIVE, {0, 5, 0, 0}, ALWAYS, "+5 Batting Aggression"},
    {"The Wall", POSITIVE, {5, 0, 0, 0}, FLAT_TRACK, "+5 Batting Consistency."},
    {"Finisher",
     POSITIVE,
     {5, 5, 0, 0},
     DEATH_OVERS,
     "+5 Batting Consistency & Aggression in last 4 overs of an innings."},
    {"Thrives Against Spin",
     POSITIVE,
     {3, 3, 0, 0},
     AGAINST_SPIN,
     "+3 Batting Aggression & Consistency when facing spin."},
    {"Thrives Against Seam",
     POSITIVE,
     {3, 3, 0, 0},
     AGAINST_SEAM,
     "+3 Batting Consistency & Aggression when facing seam"},
    {"Specialist Chasing", POSITIVE, {3, 3, 0, 0}, CHASING, "+3 Batting Aggression & Consistency when chasing."},
    {"Specialist Batting First",
     POSITIVE,
     {3, 3, 0, 0},
     BATTING_FIRST,
     "+3 Batting Aggression & Consistency when batting first."},
    {"Flat Track Bully", POSITIVE, {3, 3, 0, 0}, FLAT_TRACK, "+3 Batting Aggression & Consistency on flat tracks."},
    {"Poor Against Spin",
     NEGATIVE,
     {-3, -3, 0, 0},
     AGAINST_SPIN,
     "-3 Batting Aggression & Consistency when facing spin."},
    {"Poor Against Seam",
     NEGATIVE,
     {-3, -3, 0, 0},
     AGAINST_SEAM,
     "-3 Batting Aggression & Consistency when facing seam."},
    {"Poor against new ball",
     NEGATIVE,
     {-3, -3, 0, 0},
     NEW_BALL,
     "-3 Batting Aggression & Consistency in the first 5 overs of a match."},
    {"Poor on Cracked Pitches",
     NEGATIVE,
     {-3, -3, 0, 0},
     CRACKED_PITCH,
     "-3 Batting Aggression & Consistency on Cracked Pitches."},
    {"Poor on Green Belts",
     NEGATIVE,
     {-3, -3, 0, 0},
     GREEN_BELT,
     "-3 Batting Aggression & Consistency on Green Belt pitches."},
    {"Wrong Position",
     NEGATIVE,
     {-5, -5, 0, 0},
     ALWAYS,
     "Player is batting out of position!\n-5 Batting Aggression & Consistency"},
    {"Inform Batsman",
     POSITIVE,
     {5, 5, 0, 0},
     ALWAYS,
     "Batsman is playing well & in form! +5 Batting Aggression & Consistency"},
    {"Death Bowler",
     POSITIVE,
     {0, 0, 5, 5},
     DEATH_OVERS,
     "+5 Bowling Economy & Incisiveness in the last 4 overs of an innings."},
    {"Partnership Breaker",
     POSITIVE,
     {0, 0, 0, 5},
     BATTERS_SET,
     "+5 Bowling Incisiveness if current batting partnership is greater than 20 runs."},
    {"Stock Bowler", POSITIVE, {0, 0, 5, 0}, ALWAYS, "+5 in Bowling Economy."},
    {"Speedster", POSITIVE, {0, 0, 0, 5}, ALWAYS, "+5 in Bowling Incisiveness."},
    {"Powerplay Specialist", POSITIVE, {0, 0, 5, 5}, POWER_PLAY, "+5 in Bowling Incisiveness."},
    {"Erratic", NEGATIVE, {0, 0, 0, -5}, ALWAYS, "-5 in Bowling Economy."},
    {"Poor Death Bowler",
     NEGATIVE,
     {0, 0, -3, -3},
     DEATH_OVERS,
     "-3 Bowling economy & incisiveness in the last 4 overs of an innings."},
    {"Born Winner",
     POSITIVE,
     {2, 2, 2, 2},
     ALWAYS,
     "This player has exceptional leadership qualities. If chosen as captain, he will give a +2 boost to all "
     "attributes of all players in your team."},
    {"Aggressive",
     POSITIVE,
     {0, 2, 0, 2},
     ALWAYS,
     "This player has good leadership qualities. If chosen as captain, he will give +2 boost to the aggression & "
     "incisiveness attributes of all players in your team."},
    {"Miserly",
     POSITIVE,
     {2, 0, 2, 0},
     ALWAYS,
     "This player has good leadership qualities. If chosen as captain, he will give +2 boost to the consistency & "
     "economy attributes of all players in your team."},
    {"Bad Influence",
     NEGATIVE,
     {-2, -2, -2, -2},
     ALWAYS,
     "This player has very poor leadership qualities. If chosen as captain, he will give a -2 boost to all attributes "
     "of all players in your team."},
    {"None", POSITIVE, {0, 0, 0, 0}, ALWAYS, "This player has no leadership qualities & would make a poor captain."},
    {"Determined To Win", POSITIVE, {0, 0, 0, 0}, ALWAYS, ""},
    {"Prone To Mistakes", NEGATIVE, {0, 0, 0, 0}, ALWAYS, ""},
    {"Unhappy", NEGATIVE, {-5, -5, -5, -5}, ALWAYS, "-5 All Attributes"},
    {"Tired", NEGATIVE, {-5, -5, -5, -5}, ALWAYS, "This player is tired & needs a rest. -5 All Attributes"},
    {"Very Tired",
     NEGATIVE,
     {-10, -10, -10, -10},
     ALWAYS,
     "This player is very tired & needs a rest. -10 All Attributes"},
});

// Runs only at compile time, which makes a misspelt name a build error: the search would yield the
// end of the catalogue, and reading from there is not allowed in a constant expression.
consteval PlayerAttribute named(std::string_view name) {
    return PlayerAttribute(*std::ranges::find(CATALOGUE, name, &Rule::name));
}

// Decides by the situation alone and knows nothing of the player, so whether a trait matters for
// batting or bowling follows from which of its modifiers are not zero.
bool holds(Rule::Condition condition, const MatchSituation& situation) {
    switch (condition) {
    case ALWAYS:
        return true;
    case FLAT_TRACK:
        return situation.isFlatTrack;
    case CRACKED_PITCH:
        return situation.isCrackedAndUneven;
    case GREEN_BELT:
        return situation.isGreenBelt;
    case NEW_BALL:
        // The lower bound shuts out over 0, which stands for the time before the first over.
        return situation.overNumber >= 1 && situation.overNumber <= 5;
    case POWER_PLAY:
        return situation.isPowerPlay;
    case DEATH_OVERS:
        // Overs 17 to 20 are the last four of a twenty-over innings. The number is fixed, so it
        // does not adapt to an innings of another length.
        return situation.overNumber > 16;
    case AGAINST_SEAM:
        return situation.isSeamBowling;
    case AGAINST_SPIN:
        return situation.isSpinBowling;
    case BATTING_FIRST:
        return situation.isFirstInning;
    case CHASING:
        // The exact opposite of BATTING_FIRST, so on any ball one of the two holds and never both.
        return !situation.isFirstInning;
    case BATTERS_SET:
        // Each batter needs 10 runs of his own. Scores of 10 and 10 pass, while 9 and 50 do not,
        // however large their total.
        return situation.bat1Runs >= 10 && situation.bat2Runs >= 10;
    }
    // No default label stands above, so a compiler that warns about unhandled enumerators can
    // point out a forgotten condition.
    throw UnexpectedSwitchCaseException();
}

} // namespace

// With constinit, these constants are ready before any code runs, so static objects in other
// source files can use them whatever the order of initialisation.
constinit const PlayerAttribute BattingAttribute::BIG_HITTER = named("Big Hitter");
constinit const PlayerAttribute BattingAttribute::THE_WALL = named("The Wall");
constinit const PlayerAttribute BattingAttribute::FINISHER = named("Finisher");
constinit const PlayerAttribute BattingAttribute::THRIVES_AGAINST_SPIN = named("Thrives Against Spin");
constinit const PlayerAttribute BattingAttribute::THRIVES_AGAINST_SEAM = named("Thrives Against Seam");
constinit const PlayerAttribute BattingAttribute::SPECIALIST_CHASING = named("Specialist Chasing");
constinit const PlayerAttribute BattingAttribute::SPECIALIST_BATTING_FIRST = named("Specialist Batting First");
constinit const PlayerAttribute BattingAttribute::FLAT_TRACK_BULLY = named("Flat Track Bully");
constinit const PlayerAttribute BattingAttribute::POOR_AGAINST_SPIN = named("Poor Against Spin");
constinit const PlayerAttribute BattingAttribute::POOR_AGAINST_SEAM = named("Poor Against Seam");
constinit const PlayerAttribute BattingAttribute::POOR_AGAINST_NEW_BALL = named("Poor against new ball");
constinit const PlayerAttribute BattingAttribute::POOR_ON_CRACKED_PITCHES = named("Poor on Cracked Pitches");
constinit const PlayerAttribute BattingAttribute::POOR_ON_GREEN_BELTS = named("Poor on Green Belts");
// The catalogue name differs from the constant's. Player adds and removes this trait as his
// batting position becomes wrong or right, and its condition is ALWAYS, so it costs 5 consistency
// and 5 aggression on every ball while he has it.
constinit const PlayerAttribute BattingAttribute::BATTING_OUT_OF_POSITION = named("Wrong Position");
constinit const PlayerAttribute BattingAttribute::BATTING_IN_FORM = named("Inform Batsman");
constinit const PlayerAttribute BowlingAttribute::DEATH_BOWLER = named("Death Bowler");
constinit const PlayerAttribute BowlingAttribute::PARTNERSHIP_BREAKER = named("Partnership Breaker");
constinit const PlayerAttribute BowlingAttribute::STOCK_BOWLER = named("Stock Bowler");
constinit const PlayerAttribute BowlingAttribute::SPEEDSTER = named("Speedster");
constinit const PlayerAttribute BowlingAttribute::POWERPLAY_SPECIALIST = named("Powerplay Specialist");
constinit const PlayerAttribute BowlingAttribute::ERRATIC = named("Erratic");
constinit const PlayerAttribute BowlingAttribute::POOR_DEATH_BOWLER = named("Poor Death Bowler");
// The leadership traits have the condition ALWAYS and reach a player through his captain's
// leadershipAttribute, so a Born Winner as captain adds 2 to each of the four skills.
constinit const PlayerAttribute LeadershipAttribute::BORN_WINNER = named("Born Winner");
constinit const PlayerAttribute LeadershipAttribute::AGGRESSIVE = named("Aggressive");
constinit const PlayerAttribute LeadershipAttribute::MISERLY = named("Miserly");
constinit const PlayerAttribute LeadershipAttribute::BAD_INFLUENCE = named("Bad Influence");
// All its modifiers are zero, so a captain with this trait changes nothing in the sums.
constinit const PlayerAttribute LeadershipAttribute::NONE = named("None");
// This trait and PRONE_TO_MISTAKES have zero modifiers and no description, so they leave the sums
// alone; only code that looks for the trait itself can give it an effect.
constinit const PlayerAttribute MentalAttribute::DETERMINED_TO_WIN = named("Determined To Win");
constinit const PlayerAttribute MentalAttribute::PRONE_TO_MISTAKES = named("Prone To Mistakes");
constinit const PlayerAttribute MentalAttribute::UNHAPPY = named("Unhappy");
// FitnessManager gives a player this trait or VERY_TIRED, not both. The modifiers are added up, so
// having the two together would cost 15 on each skill instead of 5 or 10.
constinit const PlayerAttribute MentalAttribute::TIRED = named("Tired");
constinit const PlayerAttribute MentalAttribute::VERY_TIRED = named("Very Tired");

// An attribute is therefore never without a rule, and the methods below can follow m_rule without
// a check for null.
PlayerAttribute::PlayerAttribute() : PlayerAttribute(LeadershipAttribute::NONE) {}

std::string_view PlayerAttribute::name() const {
    return m_rule->name;
}

std::string_view PlayerAttribute::getDescription() const {
    return m_rule->description;
}

bool PlayerAttribute::isNegativeAttribute() const {
    return m_rule->kind == NEGATIVE;
}

SkillModifiers PlayerAttribute::getModifiers(const MatchSituation& situation) const {
    // The effect is all or nothing. Callers add up the results, so on a flat track The Wall and
    // Flat Track Bully together give 8 consistency and 3 aggression, and on other pitches nothing.
    return holds(m_rule->condition, situation) ? m_rule->modifiers : SkillModifiers{};
}

SkillModifiers PlayerAttribute::getRawModifiersForDisplay() const {
    // The sum of these can exceed what any ball allows, since traits for batting first and for
    // chasing both count here.
    return m_rule->modifiers;
}

const PlayerAttribute* PlayerAttribute::withSavedKey(std::string_view key) {
    // Turns each row into an attribute once, on the first call. The table is static so that a
    // pointer to one of its elements stays valid after the return.
    static const std::vector<PlayerAttribute> table(CATALOGUE.begin(), CATALOGUE.end());
    return findBySavedKey(table, key);
}

} // namespace kivo
