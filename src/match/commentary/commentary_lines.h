/*
 * Holds the commentary as constant tables, one for each outcome, together with the bit conditions
 * that decide when a line may be used. A line's conditions are compared with a mask of the filled
 * positions, so the wording and its bits have to agree. Lines without conditions fit any field,
 * and each table keeps at least one so that a draw can't come up empty. Adding a line to a table
 * also lowers the chance of the others in it.
 */
#pragma once

#include "match/field/fielding_position.h"

#include <array>

// Everything the commentator can say. A line that stands twice is heard twice as often.
namespace kivo::commentary_lines {

using enum NamedPosition;

// One bit for each named position that is filled, and one for a chance at slip.
using Situation = std::uint32_t;

// The enumerator's value is the bit number, so a position with value 3 gives 8. Values have to
// stay below 31, as the top bit is taken by EDGE_TO_SLIP. Masks for several positions are joined
// with |.
constexpr Situation at(NamedPosition position) {
    return Situation{1} << static_cast<unsigned>(position);
}
// Set by Commentary for some balls without a run, and not tied to a fielder by itself.
inline constexpr Situation EDGE_TO_SLIP = Situation{1} << 31U;
// Stops the build if this position's bit reaches the slip bit. It tests one position only, so an
// enumerator with a higher value would have to be named here instead.
static_assert(at(DEEP_BACKWARD_SQUARE_LEG) < EDGE_TO_SLIP);

// All bits in `needs` must be set and all bits in `unless` must be clear. Both default to 0, which
// asks for nothing, so a line with text alone always fits.
struct Line {
    std::string_view text;
    Situation needs = 0;
    Situation unless = 0;
};

// For a shot that needs the position to be empty.
constexpr Line intoTheGap(std::string_view text, NamedPosition empty) {
    // Leaves `needs` at 0, so the line is ruled out only by a fielder in that one position.
    return {.text = text, .unless = at(empty)};
}

// The fielder named is the one who stops the ball, so he must be there. With short third man as
// the only named fielder, five lines fit: one glide, the edge twice and the two without
// conditions. The edge is then heard two times in five.
inline constexpr auto NO_RUNS = std::to_array<Line>({
    {"Driven straight to mid on. No runs.", at(MID_ON)},
    {"Driven straight to mid off. No runs.", at(MID_OFF)},
    {"Flicked straight to short fine leg. No runs.", at(SHORT_FINE_LEG)},
    {"Glided straight to short third man. No runs.", at(SHORT_THIRD_MAN)},
    {"Edged towards short third man. No runs.", at(SHORT_THIRD_MAN)},
    {"Driven straight to covers. No runs.", at(COVERS)},
    {"Cut straight to point. No runs.", at(POINT)},
    {"Flicked straight to square leg. No runs.", at(SQUARE_LEG)},
    {"Flicked right to mid wicket. No runs.", at(MID_WICKET)},
    {"Driven straight to extra cover. No runs.", at(EXTRA_COVER)},
    {"Edged towards short third man. No runs.", at(SHORT_THIRD_MAN)},
    {"Hit straight to gully. No runs.", at(GULLY)},
    {"Flicked to leg gully. No runs.", at(LEG_GULLY)},
    {"He's edged that!. It's dropped at slip!", EDGE_TO_SLIP},
    {"Edged... and it's dropped at slip!", EDGE_TO_SLIP},
    {"Driven straight to the bowler. No runs."},
    {"Good delivery! He's missed that completely!"},
});

// Names deep fielders, who give up a single. Fine leg stands twice, so on a field with no other
// named position it gets half of the draws. The "extra cover" text goes with the deep position,
// not with EXTRA_COVER.
inline constexpr auto ONE_RUN = std::to_array<Line>({
    {"Driven down to long on. One run.", at(LONG_ON)},
    {"Driven down to long off. One run.", at(LONG_OFF)},
    {"Driven down to deep mid wicket. One run.", at(DEEP_MID_WICKET)},
    {"Flicked down to fine leg. One run.", at(FINE_LEG)},
    {"Driven to deep cover. One run.", at(DEEP_COVER)},
    {"Driven to extra cover. One run.", at(DEEP_EXTRA_COVER)},
    {"Cut to deep point. One run.", at(DEEP_POINT)},
    {"Flicked to deep backward square. One run.", at(DEEP_BACKWARD_SQUARE_LEG)},
    {"Glided down to third man. One run.", at(THIRD_MAN)},
    {"Flicked down to fine leg. One run.", at(FINE_LEG)},
    {"Defended onto the leg side. Quick single."},
    {"Defended onto the off side. Quick single."},
});

// Mixes two cases: "past" lines need a close fielder who is beaten, the others a deep fielder who
// cuts the ball off. With only mid on and long on filled, four lines fit, each with one chance in
// four.
inline constexpr auto TWO_RUNS = std::to_array<Line>({
    {"Driven past mid on. Two runs!", at(MID_ON)},
    {"Driven past mid off. Two runs!", at(MID_OFF)},
    {"Driven past covers. Two runs!", at(COVERS)},
    {"Driven past mid wicket. Two runs!", at(MID_WICKET)},
    {"Driven down to long on - Two runs!", at(LONG_ON)},
    {"Driven down to long off - Two runs!", at(LONG_OFF)},
    {"Driven down to deep mid wicket - Two runs!", at(DEEP_MID_WICKET)},
    {"Flicked down to fine leg! Two runs!", at(FINE_LEG)},
    {"Driven to deep cover - Two runs!", at(DEEP_COVER)},
    {"Driven to extra cover - Two runs!", at(DEEP_EXTRA_COVER)},
    {"Cut to deep point - Two runs!", at(DEEP_POINT)},
    {"Flicked to deep backward square - Two runs!", at(DEEP_BACKWARD_SQUARE_LEG)},
    {"Glided down to third man - Two runs!", at(THIRD_MAN)},
    {"Flicked down to fine leg - Two runs!", at(FINE_LEG)},
    {"Driven to the offside. Two runs."},
    {"Driven to the legside. Two runs."},
});

// Asks for deep fielders only. The two fine leg lines differ just in punctuation, so a filled fine
// leg weighs twice as much as another position.
inline constexpr auto THREE_RUNS = std::to_array<Line>({
    {"Driven down to long on - Three runs!", at(LONG_ON)},
    {"Driven down to long off - Three runs!", at(LONG_OFF)},
    {"Driven down to deep mid wicket - Three runs!", at(DEEP_MID_WICKET)},
    {"Flicked down to fine leg! Three runs!", at(FINE_LEG)},
    {"Driven to deep cover - Three runs!", at(DEEP_COVER)},
    {"Driven to extra cover - Three runs!", at(DEEP_EXTRA_COVER)},
    {"Cut to deep point - Three runs!", at(DEEP_POINT)},
    {"Flicked to deep backward square - Three runs!", at(DEEP_BACKWARD_SQUARE_LEG)},
    {"Glided down to third man - Three runs!", at(THIRD_MAN)},
    {"Flicked down to fine leg - Three runs!", at(FINE_LEG)},
    {"Driven to the offside. Three runs."},
    {"Driven to the legside. Three runs."},
});

// A boundary mostly needs the deep fielder to be missing, so these lines drop out as the deep
// field fills up. With nobody deep, 12 of the 13 lines fit. With just deep mid wicket and long on
// there, two of those go, but the line about the gap between them comes in, which leaves 11.
inline constexpr auto FOURS = std::to_array<Line>({
    intoTheGap("Glided down to third man. Four!", THIRD_MAN),
    intoTheGap("Worked down to fine leg. Four!", FINE_LEG),
    intoTheGap("Over point! Four Runs!", DEEP_POINT),
    intoTheGap("Over the covers. Four Runs!", DEEP_COVER),
    intoTheGap("Over midwicket! Four Runs!", DEEP_MID_WICKET),
    intoTheGap("Hit straight back over mid on. Four Runs!", LONG_ON),
    intoTheGap("Hit straight back over mid off. Four Runs!", LONG_OFF),
    intoTheGap("Flicked over square leg. Four Runs!", DEEP_SQUARE_LEG),
    intoTheGap("Smashed over extra! Four Runs!", DEEP_EXTRA_COVER),
    {"Finds the gap between midwicket & long on. Four!", at(DEEP_MID_WICKET) | at(LONG_ON)},
    {"Smashed over the bowler! Four Runs"},
    {"Straight back past the bowler! Four Runs"},
    {"That's over the keeper's head! Four Runs"},
});

// Works the other way round from FOURS: the ball clears the fielder it names, so he has to be in
// place. The last four lines name a direction rather than a man, and fit any field.
inline constexpr auto SIXES = std::to_array<Line>({
    {"Smashed over long on! Six!", at(LONG_ON)},
    {"Smashed over long off! Six!", at(LONG_OFF)},
    {"Smashed over deep mid wicket! Six!", at(DEEP_MID_WICKET)},
    {"He's flicked it over fine leg's head! Six Runs!", at(FINE_LEG)},
    {"He's cut that over deep point! Six Runs!", at(DEEP_POINT)},
    {"Pulled over deep backward square! Six Runs!", at(DEEP_BACKWARD_SQUARE_LEG)},
    {"Smashed over cover! Six Runs!"},
    {"Smashed over point! Six Runs!"},
    {"Square cut over third man. Six!"},
    {"Smashed over the bowlers head. Six runs!"},
});

// Only the last line has no condition, and it is the sole choice when none of the positions above
// it is filled. With mid on and mid off filled, mid on has two of the four fitting lines.
inline constexpr auto CAUGHT = std::to_array<Line>({
    {"Caught at deep third man", at(THIRD_MAN)},
    {"Caught at silly point!", at(SILLY_POINT)},
    {"Caught at short third man!", at(SHORT_THIRD_MAN)},
    {"Caught at mid off!", at(MID_OFF)},
    {"Caught at mid on!", at(MID_ON)},
    {"Caught at first slip!", at(FIRST_SLIP)},
    {"Caught at second slip!", at(SECOND_SLIP)},
    {"Caught at third slip!", at(THIRD_SLIP)},
    {"Caught at mid on!", at(MID_ON)},
    {"Caught at point", at(POINT)},
    {"Caught at square leg", at(SQUARE_LEG)},
    {"Caught at deep extra cover!", at(DEEP_EXTRA_COVER)},
    {"Caught at extra cover!", at(EXTRA_COVER)},
    {"Caught at deep point!", at(DEEP_POINT)},
    {"Caught at deep square leg!", at(DEEP_SQUARE_LEG)},
    {"Caught at long off!", at(LONG_OFF)},
    {"Caught at long on!", at(LONG_ON)},
    {"Caught behind the wicket!"},
});

// The field plays no part here, so each line has the same chance.
inline constexpr auto BOWLED = std::to_array<Line>({
    {"Clean bowled!"},
    {"Completely beaten! Bowled!"},
    {"Right through him! Out!"},
    {"What a delivery! Bowled!"},
});

inline constexpr auto LBW = std::to_array<Line>({
    {"Caught right in front! LBW!"},
    {"He's missed that completely! LBW!"},
});

// Thrower and position stay unnamed, which lets these lines fit any field.
inline constexpr auto RUN_OUT = std::to_array<Line>({
    {"Run out... That's good fielding in the deep!"},
    {"A sharp throw from the deep and he's run out!"},
    {"Direct hit! That's out!"},
});

inline constexpr auto WIDES = std::to_array<Line>({
    {"That's a wide down leg side!"},
    {"That's way down the leg side. WIDE!"},
    {"Too far outside off, Wide!"},
    {"Straying in line! Wide!"},
});

inline constexpr auto BYES = std::to_array<Line>({
    {"Oh the keeper has missed that, bye!"},
    {"Dropped by the keeper, batsmen sneak a bye!"},
});

// The texts speak of a single run, while the choice is made from the kind of extra and the field
// alone.
inline constexpr auto LEG_BYES = std::to_array<Line>({
    {"Clips the pad, one run."},
    {"Off the pad, one run."},
    {"That's off the pad. Quick single."},
    {"Clips the pad & it's a quick single."},
});

// Every text announces a free hit, so the lines suit only matches that give one after a no ball.
inline constexpr auto NO_BALLS = std::to_array<Line>({
    {"No ball! That's a free hit!"},
    {"He has overstepped! Free hit!"},
    {"No ball! Free hit coming up!"},
});

} // namespace kivo::commentary_lines
