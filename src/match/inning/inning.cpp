/*
 * Sets up an innings and answers questions about its progress. The constructor takes both elevens,
 * gives the fielding side a bowling plan and sends out the openers. It also points the shared
 * `StaticInningState` at them, replacing the batters of an earlier innings, so two innings cannot
 * be in play at once. Overs completed, balls and rates are derived from the overs on each call and
 * need no updating.
 */
#include "match/inning/inning.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/player/player.h"
#include "core/team/team.h"
#include "foundation/archive/archive.h"
#include "match/inning/static_inning_state.h"
#include "match/scorecard/rates.h"

#include <fmt/core.h>

#include <algorithm>

namespace kivo {

// Members are initialised in the order the class declares them, so the teams have to stay above
// the elevens, and the batting eleven above `bat1` and `bat2`.
Inning::Inning(std::shared_ptr<Team> batting, std::shared_ptr<Team> bowling, std::optional<int> target)
    : battingTeam(std::move(batting)),
      bowlingTeam(std::move(bowling)),
      battingEleven(battingTeam->getStartingEleven()),
      bowlingEleven(bowlingTeam->getStartingEleven()),
      bat1(battingEleven.batters.at(0)),
      bat2(battingEleven.batters.at(1)),
      runsToWin(target.value_or(0)) {
    const Game& game = GameManager::game();
    if (bowlingTeam->isUserTeam()) {
        bowlingLineup = *game.bowlingLineup;
    } else {
        bowlingLineup.assignDefaultBowlingLineup(bowlingEleven.players());
    }
    overs.reserve(NUM_OVERS);

    bat1->onStrike();
    bat2->offStrike();
    StaticInningState::onStrike = bat1;
    StaticInningState::offStrike = bat2;
    // Whichever side is fielding: only the user ever changes a field.
    StaticInningState::onStrikeField = StaticInningState::offStrikeField = game.fieldSetups.at(0);
}

bool Inning::isAllOut() const {
    // The last batter has no partner: a side of 11 is all out at 10 wickets.
    return wickets >= std::ssize(battingEleven.batters) - 1;
}

bool Inning::isEndOfInning() const {
    // The first innings has a target of 0, which any score reaches, so without the first test it
    // would end at once.
    const bool hasReachedTarget = !isFirstInning() && runsScored >= runsToWin;
    return hasReachedTarget || isAllOut() || getOversCompleted() >= NUM_OVERS;
}

int Inning::getOversCompleted() const {
    // An over in progress is already in the list and is taken off again: during the fourth over, 4
    // entries give 3 completed.
    return currentOver ? static_cast<int>(overs.size()) - (currentOver->isEndOfOver() ? 0 : 1) : 0;
}

int Inning::getCurrentOverBallsBowled() const {
    // A completed over leaves no remainder, just as `getOversCompleted` begins to count it, so
    // "(3.5)" is followed by "(4.0)".
    return currentOver ? currentOver->numBallsBowled() % Over::LEGAL_BALLS : 0;
}

std::string Inning::getOversReadable() const {
    return fmt::format("({}.{})", getOversCompleted(), getCurrentOverBallsBowled());
}

float Inning::getRunRate() const {
    return runsPerOver(runsScored, static_cast<float>(getOversCompleted()) + partOfOver());
}

float Inning::getRequiredRunRate() const {
    return runsPerOver(runsToWin - runsScored, static_cast<float>(NUM_OVERS - getOversCompleted()) - partOfOver());
}

float Inning::partOfOver() const {
    // Balls are a fraction of an over, not a decimal: "(3.3)" stands for 3 + 3 / 6 = 3.5 overs.
    return static_cast<float>(getCurrentOverBallsBowled()) / Over::LEGAL_BALLS;
}

const Bowler* Inning::getCurrentBowler() const {
    // The plan counts overs from 1, hence the added one.
    const auto& player = bowlingLineup.getBowlerForOver(getOversCompleted() + 1);
    return player ? bowlingEleven.getBowlerForPlayer(*player) : nullptr;
}

std::vector<const Bowler*> Inning::getBowlersForNextOver() const {
    const int nextOver = static_cast<int>(overs.size()) + 1;
    std::vector<const Bowler*> eligible;
    for (const Bowler& bowler : bowlingEleven.bowlers) {
        if (bowlingLineup.mayBowl(*bowler.player, nextOver)) {
            eligible.push_back(&bowler);
        }
    }
    // Bowlers of equal rating stay in the order of the eleven.
    std::ranges::stable_sort(eligible, std::greater(),
                             [](const Bowler* bowler) { return bowler->player->getBowlingOVR(); });
    return eligible;
}

// Only finished innings are saved, so nothing of the ball in play is.
bool Inning::canSwapBatters(int place1, int place2) const {
    // Testing the lower and the higher place covers both arguments in either order. With
    // `nextBatsman` at 4 in a side of 11, places 4 and 10 may swap, but 3 and 10 may not.
    return std::min(place1, place2) >= nextBatsman && std::max(place1, place2) < std::ssize(battingEleven.batters);
}

void Inning::swapBatters(int place1, int place2) {
    if (canSwapBatters(place1, place2)) {
        battingEleven.batters[place1].swap(battingEleven.batters[place2]);
    }
}

void Inning::savedFields(Archive& archive) {
    archive.requiredField("battingTeam", battingTeam);
    archive.requiredField("bowlingTeam", bowlingTeam);
    archive.field("battingEleven", battingEleven);
    archive.field("bowlingEleven", bowlingEleven);
    archive.field("overs", overs);
    archive.field("currentOver", currentOver);
    archive.field("bowlingLineup", bowlingLineup);
    archive.requiredField("bat1", bat1);
    archive.requiredField("bat2", bat2);
    // The upper limit is one past the last place, which is where the counter stands once the
    // eleventh batter is in.
    archive.field("nextBatsman", nextBatsman, 0, NUM_WICKETS + 1);
    archive.field("lastWicket", lastWicket);
    archive.field("runsScored", runsScored, 0, MOST_RUNS_SAVED);
    archive.field("wickets", wickets, 0, NUM_WICKETS);
    archive.field("runsToWin", runsToWin, 0, MOST_RUNS_SAVED);
    archive.require(overs.size() <= NUM_OVERS, "an innings has too many overs");
}

} // namespace kivo
