/*
 * Drives the legends tile from a timer. Each tick first moves the schedule on if needed and then
 * rewrites the texts and button from the current match; a click either claims the reward or opens
 * the match.
 */
#include "season/legends/ui/match_center_legends_prefab.h"

#include "core/career/game.h"
#include "core/team/team.h"
#include "generation/legends/legendary_team.h"
#include "season/legends/match_center_legends_game_manager.h"
#include "season/match_center/ui/side_match.h"
#include "shell/ticker/countdown.h"
#include "shell/ticker/forty_two_prefab.h"

namespace kivo {

void MatchCenterLegendsPrefab::onTimerTick(DateTime now) {
    MatchCenterLegendsGameManager& schedule = *game().legendsGameManager;
    // Must precede the read below: it creates the very first match, so `currentMatch` is not null
    // afterwards.
    if (schedule.isNextMatchDue(now)) {
        schedule.scheduleNextMatch(now);
    }
    const MatchCenterLegendsMatch& match = *schedule.currentMatch;
    isLoading = hasFailed = false;
    flag = qs(match.opponentTeam->spriteName);
    matchDescriptionBlurb = qs(schedule.getLegendsTeamToPlayAgainst().getTeamSpecialDescription());
    // False after an early finish, when the next match waits for the old window to end.
    isButtonEnabled = match.startTime <= now;
    if (!isButtonEnabled) {
        buttonText = "Join";
        timer = "Available in " + countdownTextWithDays(match.startTime - now);
    } else if (match.hasRewardToClaim()) {
        buttonText = "Claim Rewards";
        timer.clear();
    } else {
        // Reached only by an unplayed match in its open window, since a finished one without a
        // reward was replaced above.
        buttonText = "Play";
        timer = "Next match in " + countdownTextWithDays(match.endTime - now);
    }
    emit changed();
}

void MatchCenterLegendsPrefab::onTimerError() {
    hasFailed = true;
    emit changed();
}

void MatchCenterLegendsPrefab::onClickButton() {
    MatchCenterLegendsMatch& match = *game().legendsGameManager->currentMatch;
    if (match.scorecard) {
        match.claimReward();
        // Blocks further clicks until the next tick schedules the following match and sets the
        // button anew.
        isButtonEnabled = false;
        emit changed();
    } else {
        previewOrSimulate(match.calendarItem);
    }
}

void MatchCenterLegendsPrefab::onStart() {
    rewardCoins = MatchCenterLegendsMatch::REWARD_COINS;
    FortyTwoPrefab::get().registerTimerCallback(*this);
}

} // namespace kivo
