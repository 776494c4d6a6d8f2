/*
 * Plays whole matches through the controller, mostly from strings with one letter or digit for
 * each ball, and checks innings changes, reviews, rates, filing and saving. Two tests leave the
 * script and use random balls: one compares watched with unwatched matches, the other compares
 * averages with figures worked out from the rules. Between innings the tests must ask for the
 * match state, because that call also moves the match on.
 */
#include "core/saves/rando_shit_app_state_entity.h"
#include "foundation/archive/object_graph.h"
#include "match/scripted_match.h"

#include <gmock/gmock.h>

#include <cmath>

namespace kivo {
namespace {

using MatchControllerTest = ScriptedMatch;

// Ten wickets, which end an innings whatever balls are left.
constexpr std::string_view ALL_OUT = "WWWWWWWWWW";

TEST_F(MatchControllerTest, TheSecondInningsOpensOnceAndEndsOnReachingItsTarget) {
    start(*opponent);
    EXPECT_THAT(career.host.requests, testing::Contains("showBowlingView"));
    EXPECT_EQ(match->scorecard->getMatchSummary(), "Batting first - " + opponent->name);
    // Seven runs, so the other side will need eight.
    play("61");
    play(ALL_OUT);
    EXPECT_TRUE(MatchController::isMatchInProgress());
    // getMatchState is no plain read. The first call after the innings reports that the user
    // starts batting, and the next one reports regular play, so the order of these two lines
    // matters.
    EXPECT_EQ(match->getMatchState(), MatchState::PLAYER_TEAM_START_BATTING);
    EXPECT_EQ(match->getMatchState(), MatchState::REGULAR);
    EXPECT_EQ(match->scorecard->getMatchSummary(), user->name + " need 8 runs to win");

    // A wicket and then seven runs leave the user one short.
    play("W61");
    EXPECT_EQ(match->getMatchState(), MatchState::REGULAR);
    // The wide brings the eighth run and ends the match without a counted ball.
    play("w");
    EXPECT_EQ(match->getMatchState(), MatchState::END_MATCH);
    EXPECT_FALSE(MatchController::isMatchInProgress());
    match->endMatch();
    EXPECT_EQ(match->scorecard->getMatchSummary(), user->name + " won by 9 wickets");
    // The wicket on the first ball brought in batter 2, who hit the six and the single. The run
    // from the wide is not his, so he has 7 and not 8.
    EXPECT_EQ(match->scorecard->getRunsScoredBy(*batter(2)->batsman), 7);
}

TEST_F(MatchControllerTest, OnlyTheUsersBattersReviewAnLbwAndOnlyWhileReviewsLast) {
    start(*opponent);
    // Here the user is bowling, so even an lbw gives him nothing to review.
    EXPECT_FALSE(match->canReview(bowl('L')));
    start(*user);
    EXPECT_FALSE(match->canReview(bowl('W')));
    inning().postBallBowledCleanup();
    const Ball lbw = bowl('L');
    EXPECT_TRUE(match->canReview(lbw));
    // The same ball, now with no reviews left, so only the count can change the answer.
    match->reviewsLeft = 0;
    EXPECT_FALSE(match->canReview(lbw));
}

TEST_F(MatchControllerTest, RatesOverNoOversAreZero) {
    start(*user);
    // A wide is no counted ball, so there is a run but no over to divide by.
    play("w");
    EXPECT_EQ(match->scorecard->getCurrentRunRate(), 0);
    // 1 + 6 + 6 + 6 + 1 = 20 runs from four counted balls, or two thirds of an over, which makes
    // 30 an over.
    play("6661");
    EXPECT_EQ(match->scorecard->getCurrentRunRate(), 30);
    play(ALL_OUT);
    // Called only to open the second innings.
    match->getMatchState();
    EXPECT_EQ(match->scorecard->getRequiredRunRate(), 1.0);
    // 120 balls are 20 overs, so none are left to score in.
    play(std::string(120, '0'));
    EXPECT_EQ(match->scorecard->getRequiredRunRate(), 0);
}

TEST_F(MatchControllerTest, AMatchIsFiledAndBroadcastOnce) {
    match = MatchController::create(fixture, *user);
    match->simulateGame();
    // Taken after simulateGame, which has already ended the match. The second endMatch must then
    // pay nothing and file nothing.
    const int balance = GameManager::game().bankBalance();
    match->endMatch();
    EXPECT_EQ(GameManager::currentSeason().nextGame(), 2);
    EXPECT_EQ(GameManager::currentSeason().scorecards.front(), match->scorecard);
    EXPECT_EQ(GameManager::randoShit->totalMatchesPlayed, 1);
    EXPECT_EQ(GameManager::game().bankBalance(), balance);
    EXPECT_EQ(MatchController::currentMatchController, match);
}

// Plays the first match of a new career and gives its scorecard as it would be saved.
std::string firstMatch(bool isWatched, int seed) {
    const TestCareer career(LeagueType::SRI_LANKA, seed);
    Game& game = GameManager::game();
    game.bowlingLineup->completeFor(game.playerTeam()->getStartingEleven());
    const auto fixture = game.currentSeason()->getPlayerNextGame();
    // Even seeds pass the home side and odd seeds the away side, so seeds 1 to 6 cover both.
    const auto match = MatchController::create(fixture, *(seed % 2 == 0 ? fixture->homeTeam : fixture->awayTeam));
    if (isWatched) {
        match->startUserGame();
        while (match->getMatchState() != MatchState::END_MATCH) {
            match->bowlOneBall();
            // A match view that opens again cleans up again.
            match->currentInning().postBallBowledCleanup();
            match->currentInning().postBallBowledCleanup();
        }
        // The watched match is closed step by step here, while simulateGame does it all in one
        // call.
        match->scorecard->endMatch();
        match->endMatch();
    } else {
        match->simulateGame();
    }
    return encodeGraph(*match->scorecard);
}

TEST(WatchedMatch, GivesTheSameScorecardAsAnUnwatchedOne) {
    for (int seed = 1; seed <= 6; ++seed) {
        // Equal bytes mean that each saved field agrees, which needs both ways of playing to make
        // the same random draws in the same order. EXPECT_TRUE keeps a failure from printing two
        // binary files.
        EXPECT_TRUE(firstMatch(true, seed) == firstMatch(false, seed)) << "seed " << seed;
    }
}

TEST_F(MatchControllerTest, EveryKindOfBallSurvivesSaving) {
    start(*user);
    // The first six balls make 0 + 1 + 2 + 3 + 4 + 6 = 16 runs. Two of the later ones take
    // wickets, so eight more end the innings. Of the 21 balls the wide and the no-ball don't
    // count, which leaves 19, or 3.1 overs.
    play("012346wblnFCR");
    play(ALL_OUT.substr(2));
    match->getMatchState();
    play(ALL_OUT);
    match->scorecard->endMatch();

    const auto copy = decodeGraph<Scorecard>(encodeGraph(*match->scorecard));
    const Inning& read = *copy->firstInning;
    const Over& second = *read.overs.at(1);
    EXPECT_EQ(read.overs[0]->getRunsConceded(), 16);
    EXPECT_EQ(std::tuple(second.getWides(), second.getByes(), second.getLegByes(), second.getNoBalls()),
              std::tuple(1, 1, 1, 1));
    EXPECT_EQ(read.getOversReadable(), "(3.1)");
    const auto& caught = second.balls.at(5).wicket;
    // Compares pointers: the ball and the batter must share one wicket again after reading, as the
    // bowler and the innings must share one over.
    EXPECT_EQ(copy->getBatterObjectForPlayer(*caught->batsman)->wicketTaken, caught);
    EXPECT_EQ(copy->getBowlerObjectForPlayer(*caught->bowlerInvolved)->overs.front(), read.overs[1]);
    EXPECT_EQ(copy->getMatchSummary(), user->name + " won by 21 runs");
}

TEST_F(MatchControllerTest, AMatchLeftUnfinishedIsNotInProgressInTheNextCareer) {
    start(*user);
    ASSERT_TRUE(MatchController::isMatchInProgress());
    // The new career begins while the fixture's own career and its match still exist, so leftover
    // shared state would show here.
    const TestCareer nextCareer;
    EXPECT_FALSE(MatchController::isMatchInProgress());
}

// The expected figures are worked out exactly from the rules, ball by ball, for the default field (attack score 3)
// and neutral batters. Each margin is four standard errors.
TEST_F(MatchControllerTest, EqualSidesScoreWhatTheRulesPredict) {
    constexpr int MATCHES = 4000;
    double runs = 0;
    double squaredRuns = 0;
    double wickets = 0;
    double extras = 0;
    double ties = 0;
    for (int played = 0; played < MATCHES; ++played) {
        start(*user);
        // Asking for the state before each ball also opens the second innings.
        while (match->getMatchState() != MatchState::END_MATCH) {
            // Counts balls that gave extras, not the runs from them, and only in the first
            // innings.
            extras += match->bowlOneBall().extrasRuns && inning().isFirstInning() ? 1 : 0;
            inning().postBallBowledCleanup();
        }
        const Inning& first = *match->scorecard->firstInning;
        runs += first.runsScored;
        squaredRuns += first.runsScored * first.runsScored;
        wickets += first.wickets;
        // No winner means a tie.
        ties += match->scorecard->getWinningTeamOrNullIfTie() ? 0 : 1;
    }
    // For the mean of the runs this gives 4 * 17.7 / 63.2, or about 1.12 runs either way.
    const auto margin = [](double deviation) { return 4 * deviation / std::sqrt(MATCHES); };
    EXPECT_NEAR(runs / MATCHES, 147.52, margin(17.7));
    // The standard deviation, from the mean of the squares less the square of the mean.
    EXPECT_NEAR(std::sqrt(squaredRuns / MATCHES - std::pow(runs / MATCHES, 2)), 17.69, margin(17.7));
    EXPECT_NEAR(wickets / MATCHES, 5.79, margin(2.2));
    EXPECT_NEAR(extras / MATCHES, 7.78, margin(2.8));
    // A tie is a yes-or-no event, so its deviation is the root of 0.0169 * 0.9831, about 0.129.
    EXPECT_NEAR(ties / MATCHES, 0.0169, margin(0.129));
}

} // namespace

} // namespace kivo
