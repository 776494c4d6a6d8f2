/*
 * Checks how matches and the end of a season change one player's form, fitness, injuries, moods
 * and plans to retire. The fixture supplies a career, its first player and an empty scorecard; a
 * test writes his innings into that scorecard and then calls the update it examines. Where chance
 * plays a part, scripted draws force the outcome, or many draws are collected to see the whole
 * range.
 */
#include "foundation/random.h"
#include "match/scorecard/scorecard.h"
#include "season/league/league.h"
#include "season/seasons/season.h"
#include "support/test_career.h"

#include <gmock/gmock.h>

#include <set>

namespace kivo {
namespace {

using Status = Batter::BattingStatus;

// The first player of the user's club, and a scorecard in which nobody has played yet.
class PlayerProgress : public testing::Test {
protected:
    PlayerProgress() { scorecard.firstInning = std::make_shared<Inning>(); }

    // Replaces the batting eleven with one that holds just this player. Figures from an earlier
    // call are therefore gone and do not add up.
    void bat(int runs, int balls, Status status = Status::OUT) {
        scorecard.firstInning->battingEleven = BattingEleven({career.club().players.front()});
        Batter& batter = *scorecard.firstInning->battingEleven.batters.front();
        batter.runsScored = runs;
        batter.ballsFaced = balls;
        batter.status = status;
    }
    bool holds(PlayerAttribute trait) const { return player.currentSkill.hasAttribute(trait); }

    TestCareer career;
    // Bound to the player himself, not to his place in the list, so adding players to the club
    // leaves it valid. It must be declared after career, from which it is initialised.
    Player& player = *career.club().players.front();
    Scorecard scorecard;
};

TEST_F(PlayerProgress, FormFollowsHisInnings) {
    // Out for 75 or more gains 3, for 50 gains 2, for 22 gains 1, and for 21 loses 1. Being not
    // out spares him the loss, and not having batted changes nothing. The result stays within -3
    // and 5: 4 + 3 becomes 5.
    const struct {
        int before, runs;
        Status status;
        int after;
    } cases[] = {{0, 75, Status::OUT, 3},        {0, 74, Status::OUT, 2}, {0, 50, Status::OUT, 2},
                 {0, 22, Status::OUT, 1},        {3, 21, Status::OUT, 2}, {3, 21, Status::ON_STRIKE, 3},
                 {0, 0, Status::NOT_BATTING, 0}, {4, 99, Status::OUT, 5}, {-3, 0, Status::OUT, -3}};
    // No innings has been entered yet, so he is absent from the scorecard, which costs him one
    // point.
    player.computeForm(scorecard);
    EXPECT_EQ(player.currentBattingForm, -1) << "after a match that he missed";
    for (const auto& [before, runs, status, after] : cases) {
        player.currentBattingForm = before;
        bat(runs, 10, status);
        player.computeForm(scorecard);
        EXPECT_EQ(player.currentBattingForm, after) << runs;
        // The trait appears at form 3 and must go again when the form falls to 2.
        EXPECT_EQ(holds(BattingAttribute::BATTING_IN_FORM), after > 2);
    }
}

TEST_F(PlayerProgress, BattingTiresHimAndRestRestoresHim) {
    FitnessManager& manager = player.fitnessManager;
    manager.fitness = 70;
    // He is not in the scorecard, so this counts as a rest, and 70 rises to the maximum.
    manager.computeFitnessForPlayer(scorecard, player);
    EXPECT_EQ(manager.fitness, 100);

    // The figures fit a flat cost of 3 plus one for every six balls faced: 13 balls give 44 - 3 -
    // 2 = 39, and 5 balls add nothing. He is tired below 40 and very tired below 15, and fitness
    // stops at zero.
    const struct {
        int before, balls, after;
        std::string_view state;
    } cases[] = {{43, 0, 40, "Fresh"},
                 {44, 13, 39, "Tired"},
                 {17, 0, 14, "Very Tired"},
                 {18, 5, 15, "Tired"},
                 {2, 60, 0, "Very Tired"}};
    for (const auto& [before, balls, after, state] : cases) {
        manager.fitness = before;
        bat(0, balls);
        manager.computeFitnessForPlayer(scorecard, player);
        EXPECT_EQ(manager.fitness, after);
        EXPECT_EQ(manager.getFitnessDesc(), state);
        // The cases move back and forth between the states, so the trait of the state he has left
        // must be removed too.
        EXPECT_EQ(holds(MentalAttribute::TIRED), state == "Tired");
        EXPECT_EQ(holds(MentalAttribute::VERY_TIRED), state == "Very Tired");
    }
}

TEST_F(PlayerProgress, EachOverBowledCostsTheSameDrawnAmount) {
    bat(0, 0);
    scorecard.firstInning->bowlingEleven = BowlingEleven({career.club().players.front()});
    scorecard.firstInning->bowlingEleven.bowlers.front().overs.resize(4);
    // The script answers each draw with the highest permitted value, which makes an over cost 3.
    // Four overs and the flat 3 leave 85.
    const rng::Script highest([](int, int upper) { return upper - 1; });
    player.fitnessManager.computeFitnessForPlayer(scorecard, player);
    EXPECT_EQ(player.fitnessManager.fitness, 100 - 3 - 4 * 3);
}

TEST_F(PlayerProgress, HisCountersRunDownMatchByMatch) {
    player.makePlayerUnhappy();
    player.unavailableTimeLeft = 1;
    player.transferInterest = TransferInterest{.matchesLeft = 2};
    player.injuryStatus.injuryDuration = 3;
    player.fitnessManager.fitness = 50;

    // He takes no part in these matches, yet every counter drops by one: unavailability ends after
    // the first match, transfer interest after the second, and the injury and unhappiness after
    // the third.
    player.onUserMatchEnd(scorecard);
    EXPECT_FALSE(player.isUnavailable());
    EXPECT_TRUE(player.transferInterest);
    EXPECT_EQ(player.injuryStatus.getInjuryStatus(), "Out 2 matches");
    player.onUserMatchEnd(scorecard);
    EXPECT_FALSE(player.transferInterest);
    EXPECT_TRUE(holds(MentalAttribute::UNHAPPY));
    EXPECT_EQ(player.injuryStatus.getInjuryStatus(), "Out 1 match");
    player.onUserMatchEnd(scorecard);
    EXPECT_FALSE(holds(MentalAttribute::UNHAPPY));
    EXPECT_FALSE(player.isInjured());
    // The match in which he recovers brings no rest either, as he was still injured when it was
    // played.
    EXPECT_EQ(player.fitnessManager.fitness, 50) << "an injured player's fitness stands still";
}

TEST_F(PlayerProgress, AtMostTwoStartersAreInjuredAtOnce) {
    auto& players = career.club().players;
    // The club has eleven players, so this one lands at index 11, outside the starting side.
    players.push_back(makePlayer(1, 1, 1, 1));
    // Returning the lowest value from each draw makes every chance of an injury come true.
    const rng::Script unlucky([](int lower, int) { return lower; });
    players.back()->onUserMatchEnd(scorecard);
    EXPECT_TRUE(scorecard.playersInjured.empty()) << "on the bench";

    GameManager::disableInjuries = true;
    career.club().onUserMatchEnd(scorecard);
    EXPECT_TRUE(scorecard.playersInjured.empty()) << "with injuries switched off";

    GameManager::disableInjuries = false;
    // All eleven starters are now due for an injury, but the first two in the list use up the
    // allowance for this match.
    career.club().onUserMatchEnd(scorecard);
    EXPECT_THAT(scorecard.playersInjured, testing::ElementsAre(players[0], players[1]));
}

TEST_F(PlayerProgress, BadInjuriesBeginInRoundFour) {
    Season& season = GameManager::currentSeason();
    const auto durationsInRound = [&](int round) {
        // The round is derived from the number of scorecards: three full rounds on record mean
        // that round four is being played.
        season.scorecards.resize(static_cast<std::size_t>(round - 1) * season.gamesPerRound());
        std::set<int> durations;
        // Many draws are needed for the rare durations to turn up. The set keeps one of each in
        // ascending order, as the matchers expect.
        for (int i = 0; i < 1'000; ++i) {
            player.injuryStatus.generateInjury();
            durations.insert(player.injuryStatus.injuryDuration);
        }
        return durations;
    };
    // Up to round three the longest absence is 3 matches; from round four it is 14, with 12 and 13
    // not occurring.
    EXPECT_THAT(durationsInRound(3), testing::ElementsAre(1, 2, 3));
    EXPECT_THAT(durationsInRound(4), testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14));
}

TEST_F(PlayerProgress, TheEndOfTheSeasonRefreshesHim) {
    const int age = player.age;
    player.incrementEconomy();
    player.injuryStatus.injuryDuration = 9;
    player.fitnessManager.fitness = 5;
    player.currentSkill.attributes = {MentalAttribute::VERY_TIRED};
    player.transferInterest.emplace();
    EXPECT_EQ(player.getSeasonEconomyGain(), 1);

    player.onEndSeason(GameManager::currentSeason());
    EXPECT_EQ(player.age, age + 1);
    EXPECT_EQ(player.getSeasonEconomyGain(), 0);
    EXPECT_EQ(player.fitnessManager.fitness, 100);
    EXPECT_TRUE(player.currentSkill.attributes.empty());
    EXPECT_FALSE(player.isInjured() || player.transferInterest);
}

TEST_F(PlayerProgress, AnOlderPlayerPlansToRetireWhileHisContractRunsOn) {
    // The same draw decides differently by age: 0 is enough at 32 but not at 31, and 1 at 35 but
    // not at 34. A contract that ends in 2023 has no further season to run, so even at 40 he makes
    // no plan.
    const struct {
        int newAge, expiry, draw;
        bool plans;
    } cases[] = {
        {31, 2024, 0, false}, {32, 2024, 0, true}, {34, 2024, 1, false}, {35, 2024, 1, true}, {40, 2023, 0, false}};
    for (const auto& each : cases) {
        const rng::Script script([&](int, int) { return each.draw; });
        // The end of the season adds a year before the decision, so he starts one year younger
        // than the age under test.
        player.age = each.newAge - 1;
        // A new contract for each case keeps a plan made in the previous one from carrying over.
        player.currentContract = PlayerContract{1, 2023, each.expiry};
        player.onEndSeason(GameManager::currentSeason());
        EXPECT_EQ(player.currentContract->isPlanningToRetireAtEndOfContract, each.plans) << each.newAge;
    }
}

} // namespace
} // namespace kivo
