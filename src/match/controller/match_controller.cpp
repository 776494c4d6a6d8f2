/*
 * Runs one match from the first innings to the filed scorecard. A user's match either opens a
 * batting or bowling view or, when games are simulated, is played through in a loop here. After
 * each ball getMatchState tells whether to go on, change innings or stop, and endMatch then stores
 * the result and raises the events. The user's match is also kept in currentMatchController, which
 * the static methods read.
 */
#include "match/controller/match_controller.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/exceptions.h"
#include "core/host.h"
#include "core/team/team.h"
#include "season/legends/match_center_legends_game_manager.h"
#include "season/seasons/season.h"
#include "season/tournaments/tournament.h"

#include <utility>

namespace kivo {

std::shared_ptr<MatchController> MatchController::create(std::shared_ptr<MatchDayCalendarItem> fixture,
                                                         const Team& teamBattingFirst) {
    std::shared_ptr<MatchController> controller(new MatchController(std::move(fixture), teamBattingFirst));
    // Other clubs' matches must not replace the user's current one.
    if (controller->calendarItem->isUserTeamGame()) {
        currentMatchController = controller;
    }
    return controller;
}

MatchController::MatchController(std::shared_ptr<MatchDayCalendarItem> fixture, const Team& teamBattingFirst)
    : calendarItem(std::move(fixture)), scorecard(std::make_shared<Scorecard>(calendarItem, teamBattingFirst)) {}

bool MatchController::isMatchInProgress() {
    // A match left unfinished in another career has no user's club in it.
    return currentMatchController && currentMatchController->calendarItem->isUserTeamGame() &&
           !currentMatchController->scorecard->isEndOfMatch();
}

MatchController& MatchController::current() {
    return currentMatchController ? *currentMatchController : throw KivoShouldNotBeHereException();
}

void MatchController::startUserGame() {
    if (GameManager::simulateGames) {
        simulateGame();
        // simulateGame has already ended and filed the match, so the scorecard shown is final.
        Host::get().showFinalScorecard(scorecard);
        return;
    }
    scorecard->startFirstInnings();
    if (scorecard->teamBattingFirst->isUserTeam()) {
        Host::get().showBattingView();
    } else {
        Host::get().showBowlingView();
    }
}

void MatchController::simulateGame() {
    if (calendarItem->isUserTeamGame()) {
        Game& game = GameManager::game();
        // The loop below never stops to ask for a bowler, so the line-up must be complete before
        // the first ball.
        game.bowlingLineup->completeFor(game.playerTeam()->getStartingEleven());
    }
    scorecard->startFirstInnings();
    do {
        bowlOneBall();
        currentInning().postBallBowledCleanup();
    } while (getMatchState() != MatchState::END_MATCH);
    endMatch();
}

Ball MatchController::bowlOneBall() {
    return currentInning().bowlOneBall(*scorecard);
}

bool MatchController::canReview(const Ball& ball) const {
    // The wicket is tested first because a ball may have none.
    return ball.wicket && ball.wicket->reason == WicketReason::LBW && reviewsLeft > 0 &&
           currentInning().battingTeam->isUserTeam();
}

void MatchController::settleReview(bool isSuccessful) {
    if (isSuccessful) {
        currentInning().makeLastBallDeadBall();
    } else {
        // Only a failed review costs one; a successful one makes the ball dead and leaves the
        // count alone.
        --reviewsLeft;
    }
}

// More than a query: when the first innings is over, this call also starts the second. Call it
// once the ball is fully dealt with, and act on the result, since the start of the second innings
// is reported only once.
MatchState MatchController::getMatchState() {
    if (!currentInning().isEndOfInning()) {
        return MatchState::REGULAR;
    }
    if (scorecard->secondInning) {
        return MatchState::END_MATCH;
    }
    // One more than the first score wins, so 150 sets a target of 151.
    scorecard->startSecondInnings(scorecard->firstInning->runsScored + 1);
    return scorecard->teamBattingSecond->isUserTeam() ? MatchState::PLAYER_TEAM_START_BATTING
                                                      : MatchState::PLAYER_TEAM_START_BOWLING;
}

void MatchController::endMatch() {
    // Sets the flag and reads its old value in one step, so a second call neither files the
    // scorecard nor raises the events again.
    if (std::exchange(m_isFiled, true)) {
        return;
    }
    scorecard->endMatch();
    // Comes before the events, so their handlers find the scorecard in place.
    fileScorecard();
    Game& game = GameManager::game();
    game.sendOnAnyMatchEndEvent(*scorecard);
    if (calendarItem->isUserTeamGame()) {
        game.sendOnUserMatchEndEvent(*scorecard);
    }
}

// A league season collects scorecards in a list, while a tournament round or legends match holds
// one. A tournament or legends match with nothing current ends in the exception.
void MatchController::fileScorecard() const {
    const Game& game = GameManager::game();
    const MatchType& type = calendarItem->matchType;
    if (type.isLeagueMatch()) {
        game.currentSeason()->scorecards.push_back(scorecard);
    } else if (type.isTournamentMatch() && Tournament::currentRoundBeingPlayed) {
        Tournament::currentRoundBeingPlayed->scorecard = scorecard;
    } else if (type.isLegendsMatch() && game.legendsGameManager->currentMatch) {
        game.legendsGameManager->currentMatch->scorecard = scorecard;
    } else {
        throw KivoShouldNotBeHereException();
    }
}

} // namespace kivo
