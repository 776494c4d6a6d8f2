/*
 * Checks the two judgements made before a match: the win prediction and whether the squad may
 * play.
 */
#include "match/preparation/preparation.h"

#include "match/scripted_match.h"

namespace kivo {

using Preparation = ScriptedMatch;

TEST_F(Preparation, ThePredictionFollowsTheGapInAbilityUpToForty) {
    // The other side stays at 50. A gap of 5 moves the even 50 percent by 10, and a gap of 40
    // moves it by 40, to 90 or 10.
    for (const auto& [skill, percent] : {std::pair{50, 50}, {55, 60}, {45, 40}, {90, 90}, {10, 10}}) {
        setSkills(*user, skill);
        EXPECT_EQ(getWinPrediction(*fixture), percent) << skill;
    }
}

TEST_F(Preparation, TheLineupCheckNamesTheFirstFaultAndIgnoresSubstitutes) {
    user->addPlayer(makePlayer(50, 50, 50, 50));
    user->players.back()->injuryStatus.injuryDuration = 1;
    EXPECT_EQ(checkLineup(*user), LineupFault::NONE);

    // Faults are added without removing the earlier ones, so each new answer shows which kind
    // outranks the last. Kind goes before place: the injury at index 10 is named ahead of the
    // expired contract at index 5.
    user->players[5]->unavailableTimeLeft = 1;
    EXPECT_EQ(checkLineup(*user), LineupFault::UNAVAILABLE_PLAYER);
    user->players[5]->currentContract->yearContractExpiring = 2000;
    EXPECT_EQ(checkLineup(*user), LineupFault::EXPIRED_CONTRACT);
    user->players[10]->injuryStatus.injuryDuration = 1;
    EXPECT_EQ(checkLineup(*user), LineupFault::INJURED_PLAYER);
    user->players.resize(10);
    EXPECT_EQ(checkLineup(*user), LineupFault::NOT_ENOUGH_PLAYERS);
}

} // namespace kivo
