/*
 * Checks how daily challenges are drawn, unlocked, counted and paid. Events sent through the game
 * reach the manager's current challenges, and completing one opens the next. Two of the tests
 * replace the drawn set with their own, so that the targets are known.
 */
#include "engagement/challenges/daily_challenge_manager.h"

#include "club/training/training.h"
#include "core/team/stadium.h"
#include "match/scorecard/scorecard.h"
#include "support/played_matches.h"
#include "support/test_career.h"

#include <gtest/gtest.h>

#include <set>

namespace kivo {

using enum ChallengeKind;

TEST(DailyChallenges, ASetHasFourKindsAndNoneOutOfReach) {
    const TestCareer career;
    DailyChallengeManager& manager = *career.game->dailyChallengeManager;
    const auto kindsOnOffer = [&manager] {
        // The draw is random, so 200 sets are collected to let all nine kinds turn up. Within a
        // set only the first challenge is open.
        std::set<ChallengeKind> all;
        for (int day = 0; day < 200; ++day) {
            manager.generateNewChallenges();
            std::set<ChallengeKind> today;
            for (const DailyChallenge& challenge : manager.currentChallenges) {
                EXPECT_EQ(challenge.isUnlocked, today.empty());
                today.insert(challenge.kind);
            }
            EXPECT_EQ(today.size(), 4U);
            all.merge(today);
        }
        return all;
    };
    EXPECT_EQ(kindsOnOffer().size(), 9U);

    // The facility's level is the number of its training places, so this brings it to the maximum.
    // With the stadium there too, neither upgrade could still be done.
    career.game->training->playersBeingTrained.resize(Training::MAX_FACILITY_LEVEL);
    career.game->stadium->level = Stadium::MAX_STADIUM_SIZE;
    const auto kinds = kindsOnOffer();
    EXPECT_FALSE(kinds.contains(TRAINING_FACILITY_UPGRADE) || kinds.contains(STADIUM_UPGRADE));
}

TEST(DailyChallenges, OnlyAnOpenChallengeCountsAndItPaysOnce) {
    const TestCareer career;
    Game& game = *career.game;
    auto& challenges = game.dailyChallengeManager->currentChallenges;
    challenges = {{.kind = MARKET_PLAYER, .isUnlocked = true},
                  {.kind = CONTRACT_RENEWED, .targetLevel = 2, .rewardMoney = 500, .rewardPoints = 40}};
    const auto& players = career.club().players;
    const int balance = game.bankBalance();

    // The second challenge is still locked, so this renewal does not count. The purchase then
    // completes the first and opens it. Renewing the same player twice counts once, which makes 1
    // of 2 and nothing to claim yet.
    game.sendOnContractRenewed(players[0]);
    game.sendOnMarketPlayerBought();
    game.sendOnContractRenewed(players[1]);
    game.sendOnContractRenewed(players[1]);
    EXPECT_FALSE(challenges[1].claim());
    // His renewal while the challenge was locked does not bar this one.
    game.sendOnContractRenewed(players[0]);
    EXPECT_TRUE(challenges[1].claim());
    EXPECT_FALSE(challenges[1].claim());
    EXPECT_EQ(game.bankBalance(), balance + 500);
    EXPECT_EQ(game.points, 40);
}

TEST(DailyChallenges, AWinCountsByEitherMargin) {
    const TestCareer career;
    DailyChallengeManager& manager = *career.game->dailyChallengeManager;
    // The user bats first in the first two: 150 - 125 = 25 runs is just enough, 24 is not. When he
    // chases, 151 for 5 leaves five wickets and 151 for 6 only four. The last is a defeat.
    std::pair<Scorecard, bool> cases[] = {
        {finishedMatch(true, 150, {125, 8}), true},    {finishedMatch(true, 150, {126, 8}), false},
        {finishedMatch(false, 150, {151, 5}), true},   {finishedMatch(false, 150, {151, 6}), false},
        {finishedMatch(false, 150, {100, 10}), false},
    };
    for (auto& [match, counts] : cases) {
        // A new set for each match, so that progress from the one before can't carry over.
        manager.currentChallenges = {
            {.kind = WIN_MATCHES_BY_X_RUNS_Y_WICKETS, .runsToWinBy = 25, .wicketsToWinBy = 5, .isUnlocked = true}};
        manager.onUserMatchEnd(match);
        EXPECT_EQ(manager.isAnyChallengeClaimable(), counts) << match.secondInning->runsScored;
    }
}

} // namespace kivo
