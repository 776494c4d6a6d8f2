// The playing of one delivery. The rest of `Inning` is in inning.cpp.

#include "core/player/player.h"
#include "core/team/team.h"
#include "foundation/log.h"
#include "foundation/random.h"
#include "match/commentary/commentary.h"
#include "match/field/field_setup.h"
#include "match/inning/inning.h"
#include "match/inning/static_inning_state.h"
#include "match/outcome/ball_result_computer.h"
#include "match/scorecard/scorecard.h"
#include "season/calendar/match_day_calendar_item.h"

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace kivo {
namespace {

// Applies to balls without a wicket: on average one in 15 of them becomes an extra.
constexpr int BALLS_PER_EXTRA = 15;

// Each draw splits what the earlier ones left: 5% byes, then half of the remaining 95%, 47.5%, leg
// byes. Of the other 47.5%, a quarter are no balls and the rest wides.
ExtrasRuns drawExtra() {
    if (rng::oneIn(20)) {
        return ExtrasRuns::BYES;
    }
    if (rng::oneIn(2)) {
        return ExtrasRuns::LEG_BYES;
    }
    return rng::oneIn(4) ? ExtrasRuns::NO_BALL : ExtrasRuns::WIDE;
}

WicketReason drawWicketReason() {
    // Of the 20 values from 0 to 19, 8 mean bowled, 4 LBW, 7 caught and 1 run out.
    const int draw = rng::range(0, 20);
    if (draw < 8) {
        return WicketReason::BOWLED;
    }
    if (draw < 12) {
        return WicketReason::LBW;
    }
    return draw < 19 ? WicketReason::CAUGHT : WicketReason::RUN_OUT;
}

// Reads the number of `currentOver`, so the over has to be opened before the situation is taken.
MatchSituation situationOf(const Inning& inning, const Player& bowler, const PitchConditions& pitch) {
    return {
        .isFlatTrack = pitch.isFlatTrack(),
        .isCrackedAndUneven = pitch.isCrackedAndUneven(),
        .isGreenBelt = pitch.isGreenBelt(),
        .isFirstInning = inning.isFirstInning(),
        .isPowerPlay = inning.isPowerPlay(),
        .isSeamBowling = bowler.bowlerType.style.isSeam(),
        .isSpinBowling = bowler.bowlerType.style.isSpin(),
        .overNumber = inning.currentOver->overNumber,
        .bat1Runs = inning.bat1->runsScored,
        .bat2Runs = inning.bat2->runsScored,
    };
}

Commentary commentaryOnStriker() {
    return {*StaticInningState::onStrikeField, StaticInningState::onStrike->batsman->batsmanType.isLeftHanded()};
}

} // namespace

// Finds the bowler before anything changes, so a gap in the plan throws with the innings as it
// was. The over is opened next, because deciding the result depends on it. The batters' ends after
// an over and the next batter are left to `postBallBowledCleanup`, which gives a review the chance
// to withdraw a wicket first.
Ball Inning::bowlOneBall(const Scorecard& scorecard) {
    Bowler& bowler = requireBowler();
    if (!currentOver || currentOver->isEndOfOver()) {
        newOver(bowler);
    }

    const int result = decideResult(*bowler.player, scorecard);
    Ball ball;
    if (result == BallResultComputer::WICKET) {
        ball = takeWicket(bowler.player);
    } else {
        // An extra takes the place of the drawn result, so those runs are not scored.
        ball = rng::oneIn(BALLS_PER_EXTRA) ? scoreExtras(drawExtra()) : scoreRuns(result);
    }
    runsScored += ball.totalRuns();
    // Added only after the result is decided: the free-hit check looks at the last ball of the
    // over, which has to be the previous one until then.
    currentOver->balls.push_back(ball);
    m_needsToRunCleanup = true;
    return ball;
}

// The flag is tested first because it is set only after a ball has been added; before the first
// ball there is no `currentOver` to look into.
void Inning::makeLastBallDeadBall() {
    // Once the next batter is in, the decision stands.
    if (!m_needsToRunCleanup || !currentOver->balls.back().isWicketTaken()) {
        return;
    }
    lastWicket->undoWicket();
    lastWicket.reset();
    --wickets;
    // An empty ball is still legal, so the delivery counts towards the over and is not bowled
    // again. The innings total stays as it is, since a wicket ball adds no runs.
    currentOver->balls.back() = {};
    previousBallBowledDescription = "The decision is overturned. Not out!";
}

// The flag is cleared before the all-out test, so it goes down even when the innings is over, and
// the last wicket can then no longer be withdrawn.
void Inning::postBallBowledCleanup() {
    // The last man out must not change ends: that would make him a not-out batter again.
    if (!std::exchange(m_needsToRunCleanup, false) || isAllOut()) {
        return;
    }
    // Has to come before the change of ends. The newcomer replaces whoever is on strike, and after
    // the change that would be the batter who is not out.
    if (currentOver->balls.back().isWicketTaken()) {
        bringInNextBatter();
    }
    // A single off the last ball changes ends twice, so the same batter keeps the strike.
    if (currentOver->isEndOfOver()) {
        StaticInningState::switchBatsmen();
    }
}

Bowler& Inning::requireBowler() {
    const Bowler* bowler = getCurrentBowler();
    if (!bowler) {
        logging::error(fmt::format("Nul ref exception\nWickets: {} \nOvers: {}\nRuns: {}", wickets, getOversReadable(),
                                   runsScored));
        throw std::logic_error("Nobody in the eleven is planned for the over");
    }
    // `getCurrentBowler` gives read-only access, so the bowler is looked up again in this innings'
    // own eleven, where an over can be added to his record.
    return *bowlingEleven.getBowlerForPlayer(*bowler->player);
}

void Inning::newOver(Bowler& bowler) {
    // The innings and the bowler refer to the same over, so a ball added through `currentOver`
    // shows in the figures of both. Numbers start at 1.
    currentOver = std::make_shared<Over>(static_cast<int>(overs.size()) + 1);
    overs.push_back(currentOver);
    bowler.overs.push_back(currentOver);
}

int& Inning::strikerAggressionValue() {
    // The value belongs to the batter's slot, not to an end, so it stays with him when the strike
    // changes. Returning a reference lets `bringInNextBatter` reset it.
    return StaticInningState::onStrike == bat1 ? bat1AggressionValue : bat2AggressionValue;
}

int Inning::decideResult(const Player& bowler, const Scorecard& scorecard) {
    const Player& striker = *StaticInningState::onStrike->batsman;
    const MatchSituation situation = situationOf(*this, bowler, scorecard.matchDayItem->getPitchConditions());
    const SkillModifiers batting = striker.getAttributeModifiers(situation, battingTeam->teamCaptain.get());
    const SkillModifiers bowling = bowler.getAttributeModifiers(situation, bowlingTeam->teamCaptain.get());
    const int result = BallResultComputer::computeResult({
        .consistency = striker.currentSkill.consistency() + batting.consistency,
        .aggression = striker.currentSkill.aggression() + batting.aggression,
        .economy = bowler.currentSkill.economy() + bowling.economy,
        .incisiveness = bowler.currentSkill.incisiveness() + bowling.incisiveness,
        .attackScore = StaticInningState::onStrikeField->getAttackScore(),
        .level = AggressionLevel::getAggressionLevel(strikerAggressionValue()),
    });
    // After a no ball a wicket becomes a single, which rules out every kind of dismissal.
    // `bowlOneBall` then treats it like other runs, so it may still turn into an extra.
    const bool isFreeHit = currentOver->isLastBallNoBall();
    return isFreeHit && result == BallResultComputer::WICKET ? 1 : result;
}

Ball Inning::scoreRuns(int runs) {
    // Credited before the ends change, or the partner would get the runs. An odd number leaves the
    // batters at opposite ends.
    StaticInningState::onStrike->scoreRuns(runs);
    if (runs % 2 == 1) {
        StaticInningState::switchBatsmen();
    }
    previousBallBowledDescription = commentaryOnStriker().getShotPlayedDescription(runs);
    return {.runsScored = runs};
}

Ball Inning::scoreExtras(ExtrasRuns kind) {
    // The one run of a bye or leg bye is taken by running, so the strike changes; a wide or no
    // ball leaves it alone.
    if (kind == ExtrasRuns::BYES || kind == ExtrasRuns::LEG_BYES) {
        StaticInningState::switchBatsmen();
    }
    previousBallBowledDescription = commentaryOnStriker().getExtrasDescription(kind);
    return {.extrasRuns = kind};
}

Ball Inning::takeWicket(const std::shared_ptr<Player>& bowler) {
    auto wicket = generateRandomWicket(bowler);
    previousBallBowledDescription = commentaryOnStriker().getWicketTakenDescription(wicket->reason);
    // Remembered so that `makeLastBallDeadBall` knows whose dismissal to undo. He stays on strike
    // until the cleanup brings in the next batter.
    lastWicket = StaticInningState::onStrike;
    lastWicket->wicket(wicket);
    ++wickets;
    return {.wicket = std::move(wicket)};
}

std::shared_ptr<Wicket> Inning::generateRandomWicket(const std::shared_ptr<Player>& bowler) const {
    auto wicket = std::make_shared<Wicket>();
    wicket->reason = drawWicketReason();
    wicket->batsman = StaticInningState::onStrike->batsman;
    // A run out is not credited to the bowler, so `bowlerInvolved` stays unset.
    if (wicket->reason != WicketReason::RUN_OUT) {
        wicket->bowlerInvolved = bowler;
    }
    if (wicket->reason == WicketReason::CAUGHT || wicket->reason == WicketReason::RUN_OUT) {
        const auto& fielders = bowlingEleven.bowlers;
        wicket->otherPlayerInvolved = fielders[rng::range(0, static_cast<int>(fielders.size()))].player;
    }
    return wicket;
}

void Inning::bringInNextBatter() {
    // The cleanup returns early when the side is all out, so a batter is still left here; `at`
    // would throw if none were.
    const auto& newcomer = battingEleven.batters.at(nextBatsman++);
    // The reset, the slot and the strike have to change in this order. The first two are found by
    // comparing `onStrike` with `bat1`; once the newcomer held that slot, the comparison would
    // fail and the partner's value would be reset.
    strikerAggressionValue() = AggressionLevel::NEUTRAL1.value;
    (StaticInningState::onStrike == bat1 ? bat1 : bat2) = newcomer;
    StaticInningState::onStrike = newcomer;
    newcomer->onStrike();
}

} // namespace kivo
