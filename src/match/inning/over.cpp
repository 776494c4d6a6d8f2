/*
 * Answers questions about one over by walking its list of balls, and packs that list into a short
 * string for the archive. Nothing is tallied as balls arrive: runs, wickets and extras are counted
 * afresh on each call, so the list is the single source of truth. Saving turns each ball into one
 * character through markOf, with the wickets in a list beside it, and loading reverses this
 * through ballsOf.
 */
#include "match/inning/over.h"

#include "foundation/archive/archive.h"

#include <algorithm>

namespace kivo {
namespace {

// A career keeps every ball ever bowled, so an over is saved as a scorer would write it: "1w04W2".
constexpr char WICKET_MARK = 'W';
// In the order of `ExtrasRuns`.
constexpr std::string_view EXTRAS_MARKS = "wbln";

char markOf(const Ball& ball) {
    // The wicket is tested first, because its mark is what pairs the ball with an entry in the
    // saved list of wickets.
    if (ball.wicket) {
        return WICKET_MARK;
    }
    // The enum value is the index into the marks, so reordering either one changes what existing
    // saves mean.
    return ball.extrasRuns ? EXTRAS_MARKS[static_cast<std::size_t>(*ball.extrasRuns)]
                           : static_cast<char>('0' + ball.runsScored);
}

std::vector<Ball> ballsOf(std::string_view marks, const std::vector<std::shared_ptr<Wicket>>& wickets,
                          const Archive& archive) {
    constexpr std::size_t LONGEST_OVER = 100;
    archive.require(marks.size() <= LONGEST_OVER, "an over is too long");
    // The loop below takes one wicket for each W without testing for the end of the list, so the
    // two counts must agree first.
    archive.require(std::ranges::count(marks, WICKET_MARK) == std::ssize(wickets), "an over's wickets do not add up");

    std::vector<Ball> balls;
    balls.reserve(marks.size());
    auto nextWicket = wickets.begin();
    for (const char mark : marks) {
        if (mark >= '0' && mark <= '6') {
            balls.push_back({.runsScored = mark - '0'});
        } else if (mark == WICKET_MARK) {
            // Wickets are matched by order alone: the second W gets the second wicket.
            balls.push_back({.wicket = *nextWicket++});
        } else {
            // The position found is the enum value again, the reverse of markOf.
            const std::size_t extra = EXTRAS_MARKS.find(mark);
            archive.require(extra != std::string_view::npos, "a ball is of no known kind");
            balls.push_back({.extrasRuns = static_cast<ExtrasRuns>(extra)});
        }
    }
    return balls;
}

} // namespace

Over::Over(int number) : overNumber(number) {
    // Room for six legal balls and one extra; an over with more extras still grows.
    balls.reserve(LEGAL_BALLS + 1);
}

int Over::numBallsBowled() const {
    // An over of six legal balls and two wides holds eight balls but counts six.
    return static_cast<int>(std::ranges::count_if(balls, [](const Ball& ball) { return ball.isLegal(); }));
}

bool Over::isLastBallNoBall() const {
    return !balls.empty() && balls.back().extrasRuns == ExtrasRuns::NO_BALL;
}

int Over::getRunsConceded() const {
    int runs = 0;
    for (const Ball& ball : balls) {
        runs += ball.totalRuns();
    }
    return runs;
}

int Over::getWicketsTakenNotIncludingRunOuts() const {
    return static_cast<int>(std::ranges::count_if(
        balls, [](const Ball& ball) { return ball.wicket && ball.wicket->reason != WicketReason::RUN_OUT; }));
}

int Over::count(ExtrasRuns kind) const {
    // A ball without extras holds an empty optional, which equals no kind and so is not counted.
    return static_cast<int>(std::ranges::count(balls, std::optional(kind), &Ball::extrasRuns));
}

void Over::savedFields(Archive& archive) {
    std::string marks;
    std::vector<std::shared_ptr<Wicket>> wickets;
    // This runs in both directions. When writing, it fills the two locals that are saved; when
    // reading, the archive supplies them and the balls are rebuilt from them.
    for (const Ball& ball : balls) {
        marks += markOf(ball);
        if (ball.wicket) {
            wickets.push_back(ball.wicket);
        }
    }
    archive.field("overNumber", overNumber);
    archive.field("balls", marks);
    archive.field("wickets", wickets);
    if (archive.isReading()) {
        balls = ballsOf(marks, wickets, archive);
    }
}

} // namespace kivo
