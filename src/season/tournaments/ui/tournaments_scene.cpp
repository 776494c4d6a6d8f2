/*
 * Keeps the tile of one kind of tournament in step with the clock. Each tick has the manager
 * advance, then chooses the countdown, the button's text and whether it can be pressed from where
 * the tournament now stands. A click enters the tournament if need be and opens it.
 */
#include "season/tournaments/ui/tournaments_scene.h"

#include "core/career/game.h"
#include "engagement/assistant/assistant.h"
#include "season/tournaments/tournament.h"
#include "season/tournaments/tournament_manager.h"
#include "shell/navigation/navigation.h"
#include "shell/ticker/countdown.h"
#include "shell/ticker/forty_two_prefab.h"

namespace kivo {

void TournamentPrefab::onStart() {
    const TournamentManager& manager = *game().tournamentManager;
    // May be empty, before the first advance. The look is therefore taken from the config of the
    // kind and not from the tournament.
    m_tournament = isWeekend ? manager.weekendTournament : manager.dailyTournament;
    look = TournamentLook::of(TournamentConfig::of(kind()));
    showQualification();
    FortyTwoPrefab::get().registerTimerCallback(*this);
}

void TournamentPrefab::onClick() {
    // Does nothing for a tournament already entered, so one click handler serves to join, continue
    // and claim.
    game().tournamentManager->enter(*m_tournament);
    Navigation::loadTournamentView(m_tournament);
}

void TournamentPrefab::onTimerTick(DateTime currentDateTime) {
    TournamentManager& manager = *game().tournamentManager;
    m_tournament = manager.advance(kind(), currentDateTime);
    // The button starts out disabled on each tick, and stays so before the start, without enough
    // points, or after an end with nothing to claim.
    isLoading = hasFailed = canPlay = false;
    buttonText = "Join";
    timer.clear();
    if (m_tournament->startTime() > currentDateTime) {
        timer = "Starts in " + countdownTextWithDays(m_tournament->startTime() - currentDateTime);
    } else if (!m_tournament->hasEnded(currentDateTime)) {
        buttonText = m_tournament->userHasEntered ? "Continue" : "Join";
        canPlay = manager.isQualifiedFor(*m_tournament);
        timer = "Ends in " + countdownTextWithDays(m_tournament->endTime - currentDateTime);
    } else if (!m_tournament->areRewardsClaimedIfEligible()) {
        buttonText = "Claim Rewards";
        canPlay = true;
    }
    showQualification();
    emit changed();
}

void TournamentPrefab::onTimerError() {
    hasFailed = true;
    emit changed();
}

void TournamentPrefab::showQualification() {
    points = game().tournamentManager->weekendQualificationPoints();
    // Entering the weekend tournament sets the points to 0, so its usual 100 would look unmet from
    // then on.
    pointsToQualify = m_tournament && m_tournament->userHasEntered ? 0 : TournamentConfig::of(kind()).pointsToQualify;
}

std::string TournamentsScene::getAssistantOverlayText() const {
    return std::string(Assistant::MATCH_CENTER);
}

} // namespace kivo
