/*
 * Shows one tournament and lets the user play it, look back and claim. onStart takes the
 * tournament from the scene inputs and registers for clock ticks; refresh rebuilds the rows and
 * the reward from the tournament itself, and runs again after a claim or when a tick finds that
 * the end has come. The scene shares ownership of its tournament, which therefore stays alive here
 * even after the manager has moved on to the next.
 */
#include "season/tournaments/ui/tournament_view_scene.h"

#include "core/career/game.h"
#include "match/scorecard/scorecard.h"
#include "season/match_center/ui/side_match.h"
#include "season/tournaments/tournament.h"
#include "season/tournaments/tournament_manager.h"
#include "season/tournaments/tournament_round.h"
#include "shell/displays/change_popups.h"
#include "shell/navigation/navigation.h"
#include "shell/ticker/countdown.h"
#include "shell/ticker/forty_two_prefab.h"

namespace kivo {
namespace {

// Long enough for the coin pop-up to have gone.
constexpr double AFTER_COIN_POPUP = 2.5;

// The points count at once, and without a sound.
constexpr ChangePopup::Timeline QUALIFICATION_POINTS_COUNTER{.countFor = 0.6, .fadeOut = 1.4, .end = 1.9};

ChangePopup::Change qualificationPointsChange(const Game& game) {
    const TournamentManager& manager = *game.tournamentManager;
    return {manager.previousWeekendQualificationPoints(), manager.weekendQualificationPoints()};
}

} // namespace

void TournamentViewScene::onStart() {
    m_tournament = sceneInputs().tournamentView.tournament;
    look = TournamentLook::of(m_tournament->config());
    FortyTwoPrefab::get().registerTimerCallback(*this);
    refresh();
}

void TournamentViewScene::refresh() {
    hasEnded = m_tournament->hasEnded(FortyTwoPrefab::get().currentDatetime);
    std::vector<TournamentRoundRow> rows;
    // The first call for a tournament draws its opponents.
    for (const auto& round : m_tournament->getTournamentRounds()) {
        const bool isPlayed = round->scorecard != nullptr;
        // Once the tournament has ended, rounds that were not played get no row.
        if (!isPlayed && hasEnded) {
            break;
        }
        // Only the first unplayed round passes, because the row before it is played. With rounds 1
        // and 2 of five won, row 2 is next, latestRound is 2, and rows 3 and 4 keep a blank
        // opponent.
        const bool isNext = !isPlayed && (rows.empty() || rows.back().isPlayed);
        if (isPlayed || isNext) {
            latestRound = static_cast<int>(rows.size());
        }
        rows.push_back({.title = qs(round->getRoundTitle(m_tournament->config())),
                        .reward = TournamentRewardLook::of(round->reward),
                        .opponent = isPlayed || isNext ? ClubLook::of(*round->opponent) : ClubLook(),
                        .isPlayed = isPlayed,
                        .isWon = isPlayed && round->scorecard->didUserTeamWin(),
                        .isNext = isNext});
    }
    // Rows must be checked too: with no round played, getTournamentRewardEarned would still give
    // the first reward.
    rewardEarned = hasEnded && !rows.empty() ? TournamentRewardLook::of(m_tournament->getTournamentRewardEarned())
                                             : TournamentRewardLook();
    canClaim = hasEnded && !m_tournament->areRewardsClaimedIfEligible();
    m_rounds.setRows(std::move(rows));
    emit changed();
}

void TournamentViewScene::onClickRound(int index) {
    // Rows follow the order of the rounds from the first on, so a row's index is also its round's.
    const auto& round = m_tournament->rounds.at(index);
    if (round->scorecard) {
        Navigation::loadScorecardAdditive(round->scorecard);
    } else {
        // Set before the match opens, so that the match controller knows which round to file it
        // in.
        Tournament::currentRoundBeingPlayed = round;
        previewOrSimulate(round->calendarItem);
    }
}

void TournamentViewScene::onClickClaim() {
    const TournamentReward reward = game().tournamentManager->claimRewards(*m_tournament);
    // The bank pop-up waits 2.5 seconds if coins were paid, and otherwise comes at once.
    BankBalanceChangePrefab::load(reward.coins != 0 ? AFTER_COIN_POPUP : 0);
    if (reward.qualificationPoints != 0) {
        ChangePopup::showCounterLater(AFTER_COIN_POPUP, "icons/trophy", qualificationPointsChange,
                                      QUALIFICATION_POINTS_COUNTER, false);
    }
    refresh();
}

void TournamentViewScene::onClickBack() {
    Navigation::loadMatchCenter();
}

void TournamentViewScene::onTimerTick(DateTime currentDateTime) {
    isLoading = hasFailed = false;
    // The rows are rebuilt only when the tournament passes into or out of its ended state; other
    // ticks just renew the countdown.
    if (hasEnded != m_tournament->hasEnded(currentDateTime)) {
        refresh();
    }
    timer = hasEnded ? QString() : "Ends in " + countdownTextWithDays(m_tournament->endTime - currentDateTime);
    emit changed();
}

void TournamentViewScene::onTimerError() {
    hasFailed = true;
    emit changed();
}

} // namespace kivo
