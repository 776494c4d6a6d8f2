/*
 * Turns the field and the result of a ball into one line of commentary. The constructor folds the
 * fielders into a bit mask, and each description method chooses a list by outcome and lets pick
 * draw from the lines whose conditions match that mask.
 */
#include "match/commentary/commentary.h"

#include "core/exceptions.h"
#include "foundation/random.h"
#include "match/commentary/commentary_lines.h"
#include "match/field/field_setup.h"

#include <algorithm>
#include <span>

namespace kivo {
namespace {

using namespace commentary_lines;

// Counts the fitting lines, draws how many to skip, then walks the list again. With three fits and
// a skip of 1, the first fit lowers the skip to 0 and the second is returned. At least one line
// must fit, so every list needs a line without conditions.
std::string_view pick(std::span<const Line> lines, Situation situation) {
    const auto fits = [&](const Line& line) {
        return (situation & line.needs) == line.needs && (situation & line.unless) == 0;
    };
    int toSkip = rng::range(0, static_cast<int>(std::ranges::count_if(lines, fits)));
    return std::ranges::find_if(lines, [&](const Line& line) { return fits(line) && toSkip-- == 0; })->text;
}

} // namespace

Commentary::Commentary(const FieldSetup& field, bool isLeftHandedBatsman) {
    for (const FieldingPosition& fielder : field.positions) {
        // Handedness matters because it changes the name of a spot. Two fielders nearest to the
        // same name set one bit.
        m_fielders |= at(fielder.closestNamed(isLeftHandedBatsman));
    }
}

std::string_view Commentary::getShotPlayedDescription(int runs) const {
    switch (runs) {
    case 0: {
        const bool hasSlip = (m_fielders & (at(FIRST_SLIP) | at(SECOND_SLIP))) != 0;
        // The extra bit only adds the two dropped catches to the draw. With first slip as the sole
        // named fielder, they then make up two of four fitting lines, so a drop is heard about
        // once in eight such balls.
        return pick(NO_RUNS, hasSlip && rng::oneIn(4) ? m_fielders | EDGE_TO_SLIP : m_fielders);
    }
    case 1:
        return pick(ONE_RUN, m_fielders);
    case 2:
        return pick(TWO_RUNS, m_fielders);
    case 3:
        return pick(THREE_RUNS, m_fielders);
    case 4:
        return pick(FOURS, m_fielders);
    case 6:
        return pick(SIXES, m_fielders);
    default:
        throw UnexpectedSwitchCaseException();
    }
}

std::string_view Commentary::getExtrasDescription(ExtrasRuns kind) const {
    // In the order of `ExtrasRuns`.
    static constexpr std::array<std::span<const Line>, 4> LINES{WIDES, BYES, LEG_BYES, NO_BALLS};
    return pick(LINES.at(static_cast<std::size_t>(kind)), m_fielders);
}

std::string_view Commentary::getWicketTakenDescription(WicketReason reason) const {
    // In the order of `WicketReason`.
    static constexpr std::array<std::span<const Line>, 4> LINES{CAUGHT, BOWLED, LBW, RUN_OUT};
    return pick(LINES.at(static_cast<std::size_t>(reason)), m_fielders);
}

} // namespace kivo
