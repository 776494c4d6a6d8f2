/*
 * Turns the latest balls of an innings into six short marks, by pushing each mark in front of a
 * row of dashes and cutting the row to length.
 */
#include "matchday/match_view/last_6_balls.h"

#include "match/inning/inning.h"

#include <array>

namespace kivo {
namespace {

QString markOf(const Ball& ball) {
    // In the order of `ExtrasRuns`.
    constexpr std::array EXTRAS{"Wide", "1B", "1LB", "NB"};
    if (ball.isWicketTaken()) {
        return "W";
    }
    return ball.extrasRuns ? EXTRAS.at(static_cast<std::size_t>(*ball.extrasRuns)) : QString::number(ball.runsScored);
}

} // namespace

QStringList getLast6Balls(const Inning& inning) {
    constexpr int SLOTS = 6;
    QStringList marks(SLOTS, "-");
    const auto& overs = inning.overs;
    // Two overs reach back far enough when the current one has just begun. Balls of 1, 4 and a
    // wicket give W, 4, 1 and three dashes.
    for (auto over = overs.end() - std::min<std::ptrdiff_t>(2, std::ssize(overs)); over != overs.end(); ++over) {
        for (const Ball& ball : (*over)->balls) {
            marks.prepend(markOf(ball));
        }
    }
    return marks.first(SLOTS);
}

} // namespace kivo
