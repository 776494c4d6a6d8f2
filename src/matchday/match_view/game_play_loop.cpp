// The ball-by-ball loop of a match view. The rest of `GamePlayScene` is in game_play_scene.cpp.

#include "core/career/game.h"
#include "core/host.h"
#include "match/controller/match_controller.h"
#include "match/controller/simulation_settings.h"
#include "matchday/match_view/game_play_scene.h"
#include "matchday/overlays/potential_drs_overlay.h"
#include "matchday/overlays/result_overlays.h"
#include "matchday/overlays/wicket_overlay.h"
#include "platform/engine/stage.h"
#include "shell/navigation/navigation.h"
#include "shell/overlays/overlay.h"
#include "shell/sound/sounds.h"
#include "shell/theme/theme.h"

#include <array>

namespace kivo {
namespace {

// A run is checked for a stop after each of these ticks, so a click on the button takes effect
// within about a tenth of a second, not after the whole pause.
constexpr double TICK_SECONDS = 0.1;

// The checks run from the strongest news to the weakest: a wicket hides any extras, and extras
// hide the runs, so a no-ball hit for 4 reads "No Ball".
QString outcomeOf(const Ball& ball) {
    // In the order of `ExtrasRuns`.
    constexpr std::array EXTRAS{"Wide!", "Bye", "Leg Bye", "No Ball"};
    if (ball.isWicketTaken()) {
        return "Wicket";
    }
    if (ball.extrasRuns) {
        return EXTRAS.at(static_cast<std::size_t>(*ball.extrasRuns));
    }
    return ball.runsScored > 0 ? QString("%1 Runs").arg(ball.runsScored) : "Dot Ball";
}

} // namespace

void GamePlayScene::onClickSimulateOver() {
    if (simulationState == SimulationState::SIMULATE) {
        stop();
        return;
    }
    simulationState = SimulationState::SIMULATE;
    // An earlier run may still be waiting in its pause. Once the state is SIMULATE again it would
    // carry on beside the new one, and two loops would bowl, so it is ended first.
    m_run.stopAll();
    m_run.start(run());
}

Task<> GamePlayScene::run() {
    // Without this the first tick would be reckoned from wherever the last run left off, and would
    // be too short or too long.
    m_nextTickAt = FrameClock::get().now();
    while (isRunning() && !field.breaksPowerPlayRule()) {
        setButtonText("Stop (...2)");
        co_await pause();
        if (isRunning()) {
            setButtonText("Stop (...1)");
            co_await pause();
        }
        if (isRunning()) {
            simulateBall();
            co_await pause();
        }
    }
    // The loop can also end with the state still at SIMULATE, through an open overlay, a pending
    // screen change or a field that breaks the powerplay rule. The state has to be STOPPED before
    // updateUI, which puts back the resting button text only then. Closing the overlay does not
    // resume the run.
    stop();
    updateUI();
}

Task<> GamePlayScene::pause() {
    for (int tick = 0; tick < game().simulationSettings->getTenthsOfSecondsToWait(); ++tick) {
        // Each tick is due a tenth after the last was, so that late frames do not add up.
        const double now = FrameClock::get().now();
        // With a tick due at 10.0 and a frame at 10.13, the next is due at 10.1, which has passed,
        // so it becomes 10.13 and the wait is zero. A frame at 10.03 still aims at 10.1 and waits
        // 0.07. A long stall is thus dropped, not made up in a burst.
        m_nextTickAt = std::max(m_nextTickAt + TICK_SECONDS, now);
        co_await seconds(m_nextTickAt - now);
        if (!isRunning()) {
            break;
        }
    }
}

bool GamePlayScene::isRunning() const {
    // A ball bowled as the screen changes would lose its review or its overlay, and one bowled under the coach or the
    // settings would go unseen.
    return simulationState == SimulationState::SIMULATE && !Stage::get().isSwapPending() &&
           Overlay::allOpen().isEmpty();
}

// Each ball needs callbackAfterWicketAcknowledged once to finish it. Where an overlay opens, its
// buttons make that call, otherwise it happens here at once. A reviewable wicket is tested first,
// so the review is offered even if the user does not stop at wickets.
void GamePlayScene::simulateBall() {
    const Ball ball = m_match->bowlOneBall();
    if (m_match->canReview(ball)) {
        stop();
        offerReview();
    } else if (ball.isWicketTaken() && game().simulationSettings->stopOnFallOfWicket) {
        stop();
        // The batting order is offered only if the user's team bats and has balls still to face.
        const bool canReorder = inning().battingTeam == playerTeam() && !inning().isEndOfInning();
        WicketOverlay::load(
            *inning().lastWicket, [this] { callbackAfterWicketAcknowledged(); },
            canReorder ? Navigation::loadBattingLineup : Action());
    } else {
        if (inning().getCurrentBowler() == nullptr) {
            stop();
        }
        callbackAfterWicketAcknowledged();
    }
    // This follows the branches because updateUI restores the headline colour and may reset the
    // button text, which would wipe out the flash and the outcome.
    flashHeadlines(ball);
    setButtonText("Stop (" + outcomeOf(ball) + ")");
    stopWhereTheUserAsked(ball);
}

void GamePlayScene::stopWhereTheUserAsked(const Ball& ball) {
    const SimulationSettings& settings = *game().simulationSettings;
    // The over count alone does not mark a moment, so it is used below only together with
    // isEndOfOver.
    const bool isEndOfPowerPlay = inning().getOversCompleted() == Inning::NUM_POWER_PLAY_OVERS;
    const bool stopsAfterThisOver = settings.stopAtEndOfOver || (settings.stopAtEndOfPowerPlay && isEndOfPowerPlay);
    if ((inning().isEndOfOver() && stopsAfterThisOver) ||
        (ball.extrasRuns == ExtrasRuns::NO_BALL && settings.stopBeforeFreeHit)) {
        stop();
    }
}

// The result is settled before the callback, so that the cleanup and the match state already
// reflect it. An overturned wicket sends a signal with no flashes.
void GamePlayScene::offerReview() {
    const auto onDecided = [this](bool isSuccessful) {
        m_match->settleReview(isSuccessful);
        if (isSuccessful) {
            emit ballBowled({}, 0);
        }
        callbackAfterWicketAcknowledged();
    };
    PotentialDRSOverlay::load(*inning().lastWicket, m_match->reviewsLeft, onDecided,
                              [this] { callbackAfterWicketAcknowledged(); });
}

// Runs are tested before extras, so a no-ball hit for 4 flashes green, not orange. The signal goes
// out for every ball, with zero flashes for a plain one or a leg bye.
void GamePlayScene::flashHeadlines(const Ball& ball) {
    if (ball.isWicketTaken() || ball.runsScored >= 4) {
        Sounds::play(Sounds::APPLAUSE_SHORT);
        Sounds::play(Sounds::CROWD_CHEER_ONCE);
    }
    if (ball.isWicketTaken()) {
        emit ballBowled(toQColor(KivoColor::FLASH_RED), 4);
    } else if (ball.runsScored >= 4) {
        emit ballBowled(toQColor(KivoColor::FLASH_GREEN), 3);
    } else if (ball.extrasRuns && ball.extrasRuns != ExtrasRuns::LEG_BYES) {
        emit ballBowled(toQColor(KivoColor::ORANGEISH), 3);
    } else {
        emit ballBowled({}, 0);
    }
}

// onStart calls this too, without a ball, so a view opened on a finished innings goes straight to
// its closing overlay. The state is read after the cleanup, which may change it.
void GamePlayScene::callbackAfterWicketAcknowledged() {
    inning().postBallBowledCleanup();
    updateUI();
    const MatchState state = m_match->getMatchState();
    if (state == MatchState::REGULAR) {
        return;
    }
    stop();
    if (state == MatchState::END_MATCH) {
        m_match->scorecard->endMatch();
        // The lambda holds its own share of the controller, so the match stays alive until the
        // button is pressed, even if this scene is gone by then.
        MatchEndOverlay::load(*m_match->scorecard, [match = m_match] {
            match->endMatch();
            Host::get().showFinalScorecard(match->scorecard);
        });
    } else {
        const bool isUserBattingNext = state == MatchState::PLAYER_TEAM_START_BATTING;
        InningsCompletedOverlay::load(inning(), *playerTeam(),
                                      isUserBattingNext ? Navigation::loadBattingView : Navigation::loadBowlingView);
    }
}

} // namespace kivo
