/*
 * Keeps a batter's tally through an innings and turns it into display text and a form level. Runs,
 * balls, boundaries and status are plain fields that scoring and dismissal change together, and
 * the same fields pass through the archive.
 */
#include "match/sides/batter.h"

#include "core/player/player.h"
#include "foundation/archive/archive.h"

#include <algorithm>

namespace kivo {
namespace {

std::string marked(const std::string& text, Batter::BattingStatus status) {
    return status == Batter::BattingStatus::ON_STRIKE ? text + " *" : text;
}

} // namespace

PlayerForm Batter::getForm() const {
    constexpr int RUNS_AND_BALLS_PER_STEP = 10;
    // The sum is divided first and capped afterwards: 12 runs off 9 balls give 2, ALMOST_SET,
    // while 47 off 30 give 7, cut to COMPLETELY_SET.
    return std::min(static_cast<PlayerForm>((runsScored + ballsFaced) / RUNS_AND_BALLS_PER_STEP),
                    PlayerForm::COMPLETELY_SET);
}

std::string Batter::getDisplayRuns() const {
    return marked(std::to_string(runsScored), status);
}

std::string Batter::getDisplayName() const {
    return marked(batsman->name(), status);
}

void Batter::scoreRuns(int runs) {
    runsScored += runs;
    ++ballsFaced;
    fours += runs == 4 ? 1 : 0;
    sixes += runs == 6 ? 1 : 0;
}

void Batter::wicket(std::shared_ptr<Wicket> dismissal) {
    wicketTaken = std::move(dismissal);
    status = BattingStatus::OUT;
    ++ballsFaced;
}

// Mirrors wicket(), which counts a ball but no runs, so the runs stay as they are.
void Batter::undoWicket() {
    wicketTaken.reset();
    status = BattingStatus::ON_STRIKE;
    --ballsFaced;
}

void Batter::savedFields(Archive& archive) {
    archive.requiredField("batsman", batsman);
    archive.field("wicketTaken", wicketTaken);
    archive.field("runsScored", runsScored, 0, MOST_RUNS_SAVED);
    archive.field("ballsFaced", ballsFaced, 0, MOST_RUNS_SAVED);
    archive.field("fours", fours, 0, MOST_RUNS_SAVED);
    archive.field("sixes", sixes, 0, MOST_RUNS_SAVED);
    archive.field("status", status, BattingStatus::NOT_BATTING, BattingStatus::OUT);
    archive.require(wicketTaken || !isOut(), "a batter is out without a wicket");
}

} // namespace kivo
