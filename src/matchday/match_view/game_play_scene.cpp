// What a match view shows, and its buttons. The ball-by-ball loop is in game_play_loop.cpp.

#include "matchday/match_view/game_play_scene.h"

#include "core/career/game.h"
#include "core/utils/utils.h"
#include "match/controller/match_controller.h"
#include "match/controller/simulation_settings.h"
#include "match/inning/static_inning_state.h"
#include "matchday/match_view/last_6_balls.h"
#include "matchday/overlays/sim_settings_overlay.h"
#include "platform/engine/per_run.h"
#include "season/calendar/match_day_calendar_item.h"
#include "shell/navigation/navigation.h"

namespace kivo {
namespace {

// A view is made anew after every other screen, and its innings is introduced only once: the first time it is shown
// with the intro switched on.
struct IntroducedInning {
    // A weak pointer does not keep a finished innings in memory. Once that innings is gone, lock
    // gives null, which differs from the innings of a new view.
    std::weak_ptr<Inning> inning;
};

// The two chase lines appear only while a second innings is being played. The first innings and a
// finished match show the run rate alone.
QStringList statusLinesOf(const Scorecard& scorecard) {
    QStringList lines{qs("Run rate: " + utils::getRunRateForDisplay(scorecard.getCurrentRunRate()))};
    if (scorecard.secondInning && !scorecard.isEndOfMatch()) {
        lines.append(qs("Required run rate: " + utils::getRunRateForDisplay(scorecard.getRequiredRunRate())));
        lines.append(QString("%1 runs to win").arg(scorecard.getRunsToWin()));
    }
    return lines;
}

} // namespace

// Going back opens the settings here, so this keeps them from opening on top of another overlay.
bool GamePlayScene::canGoBack() const {
    return Overlay::allOpen().isEmpty();
}

void GamePlayScene::onClickSettings() {
    stop();
    SimSettingsOverlay::load([this] { updateUI(); });
}

void GamePlayScene::onClickStriker() {
    Navigation::loadPlayerView(StaticInningState::onStrike->batsman);
}

// Between overs there may be no bowler, and the click then does nothing.
void GamePlayScene::onClickBowler() {
    if (const Bowler* current = inning().getCurrentBowler()) {
        Navigation::loadPlayerView(current->player);
    }
}

void GamePlayScene::onClickFullScorecard() {
    Navigation::loadScorecardAdditive(m_match->scorecard);
}

void GamePlayScene::onClickStandings() {
    Navigation::loadStandings(game().currentSeason());
}

void GamePlayScene::onClickViewOpposition() {
    Navigation::loadRosterOtherTeam(m_match->calendarItem->opponentOfUser());
}

void GamePlayScene::onStart() {
    const Scorecard& scorecard = *MatchController::current().scorecard;
    m_match = MatchController::currentMatchController;
    // The innings is fixed for the life of the view. The second one wins as soon as it exists.
    m_inning = scorecard.secondInning ? scorecard.secondInning : scorecard.firstInning;
    battingClub = ClubLook::of(*inning().battingTeam);
    bowlingClub = ClubLook::of(*inning().bowlingTeam);
    target = inning().runsToWin;
    std::weak_ptr<Inning>& introduced = perRun<IntroducedInning>().inning;
    // With the intro switched off the innings is not recorded, so switching it on later still
    // plays it when the view is next made.
    playsIntro = introduced.lock() != m_inning && !game().simulationSettings->hideInningsIntroAnimation;
    if (playsIntro) {
        introduced = m_inning;
    }
    callbackAfterWicketAcknowledged();
}

void GamePlayScene::updateUI() {
    // Once the next innings has been opened, this one stays as it ended.
    if (&m_match->currentInning() == &inning()) {
        const bool isReversed = game().simulationSettings->runsWicketsReversed;
        // The markers are filled by number, not by position: 120 runs and 3 wickets give "120 /
        // 3", or "3 / 120" when reversed.
        scoreAndWickets = QString(isReversed ? "%2 / %1" : "%1 / %2").arg(inning().runsScored).arg(inning().wickets);
        oversBowled = qs(inning().getOversReadable());
        statusLines = statusLinesOf(*m_match->scorecard);
        ballDescription = qs(inning().previousBallBowledDescription);
        emit headlinesRestored();
        last6Balls = getLast6Balls(inning());
        field = FieldDiagram::of(inning());
        batsman1 = BatterCard::of(*inning().bat1);
        batsman2 = BatterCard::of(*inning().bat2);
        const Bowler* current = inning().getCurrentBowler();
        // Without a bowler the card keeps its last contents, so hasBowler decides whether it means
        // anything.
        hasBowler = current != nullptr;
        if (hasBowler) {
            bowler = BowlerCard::of(*current);
        }
        // The derived view sets its values before the signal, so that they are read along with the
        // rest.
        updateOwnControls();
        emit changed();
    }
    // During a run the text belongs to the loop, which shows the countdown and the outcome there.
    // This stands outside the check above so that an innings that is over still gets its resting
    // text.
    if (simulationState == SimulationState::STOPPED) {
        setButtonText(getStoppedButtonText());
    }
}

void GamePlayScene::setButtonText(const QString& text) {
    m_simulateButtonText = text;
    emit simulateButtonTextChanged();
}

} // namespace kivo
