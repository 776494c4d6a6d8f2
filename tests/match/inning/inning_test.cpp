/*
 * Drives whole innings ball by ball from strings of marks and checks the state left behind: score,
 * strike, batting order, dismissals, odds and the choice of field or bowler. The match starts in
 * the constructor with the user's side batting, and successive calls to play() add to the same
 * innings, so a test's later expectations depend on the balls before them. Tests that need a ball
 * not yet cleaned up call bowl() and do the clean-up themselves.
 */
#include "match/field/field_setup.h"
#include "match/inning/static_inning_state.h"
#include "match/scripted_match.h"
#include "support/captured_log.h"

#include <algorithm>

namespace kivo {
namespace {

class InningTest : public ScriptedMatch {
protected:
    InningTest() { start(*user); }

    // The odds of a wicket and of a boundary on the next ball, which is a dot.
    std::pair<int, int> odds() {
        // The second and third bounds asked for belong to the wicket and the boundary. Measuring
        // costs a legal ball, so it moves the over along.
        const ScriptedDraws draws({0, 1, 1, 1, 1, 1, 1});
        match->bowlOneBall();
        inning().postBallBowledCleanup();
        return {draws.bounds.at(1), draws.bounds.at(2)};
    }
};

TEST_F(InningTest, WidesAndNoBallsAreBowledAgainAndEveryExtraIsChargedToTheBowler) {
    const Bowler& bowler = *inning().getCurrentBowler();
    EXPECT_EQ(bowler.getOversBowledString(), "");
    // Five of these eight balls are legal, hence 0.5. With the 2 that follows, 4 + 6 + 2 gives the
    // batter 12, and the five extras bring the total to 17. The wides, the no-ball and the bye do
    // not count among his four balls faced.
    play("4wwn6bl0");
    EXPECT_EQ(inning().getOversReadable(), "(0.5)");
    EXPECT_EQ(bowler.getOversBowledString(), "0.5");
    play("2");
    EXPECT_EQ(inning().getOversReadable(), "(1.0)");
    EXPECT_EQ(inning().runsScored, 17);
    EXPECT_EQ(bowler.getPrintableFigures(), "0/17");
    EXPECT_EQ(std::tuple(batter(0)->runsScored, batter(0)->ballsFaced, batter(0)->fours, batter(0)->sixes),
              std::tuple(12, 4, 1, 1));
    EXPECT_NE(inning().getCurrentBowler(), &bowler);
}

TEST_F(InningTest, OddRunsByesAndTheEndOfAnOverChangeEnds) {
    // The rows run on from one another. The first five legal balls are 1, 3, b, l and 2, so the
    // next 1 ends the over: the batters cross for the run and again for the over, leaving place 0
    // on strike.
    const std::pair<std::string_view, int> strikerAfter[] = {
        {"", 0}, {"1", 1}, {"3", 0}, {"wn", 0}, {"b", 1}, {"l", 0}, {"2", 0}, {"1", 0}, {"000000", 1}, {"00000W", 0}};
    for (const auto& [balls, striker] : strikerAfter) {
        play(balls);
        EXPECT_EQ(StaticInningState::onStrike, batter(striker)) << "after " << balls;
    }
    // The wicket fell on the sixth ball, so the newcomer took the striker's place and was then
    // moved to the other end by the change of over.
    EXPECT_EQ(StaticInningState::offStrike, batter(2));
    EXPECT_EQ(batter(0)->getDisplayRuns(), "4 *");
    EXPECT_EQ(batter(2)->getDisplayRuns(), "0");
}

TEST_F(InningTest, OnlyThoseYetToComeInChangePlacesInTheOrder) {
    play("W");
    // A copy, because the swaps below act on the innings' own list.
    const auto order = inning().battingEleven.batters;
    // Refused in turn: place 0 is out, place 2 is already in, and place 11 lies past the end of an
    // order numbered 0 to 10.
    for (const auto& [place1, place2] : {std::pair{0, 5}, {3, 2}, {10, 11}}) {
        inning().swapBatters(place1, place2);
        EXPECT_EQ(inning().battingEleven.batters, order) << place1 << " and " << place2;
    }
    inning().swapBatters(10, 3);
    play("W");
    EXPECT_EQ(StaticInningState::onStrike, order[10]);
    EXPECT_EQ(batter(10), order[3]);
}

TEST_F(InningTest, AFreeHitLastsForOneDelivery) {
    play("nF");
    EXPECT_EQ(std::pair(inning().runsScored, inning().wickets), std::pair(2, 0));
    // The wide uses up the free hit that the no-ball gave, so the wicket after it stands.
    play("nwW");
    EXPECT_EQ(inning().wickets, 1);
}

TEST_F(InningTest, DismissalsNameThoseInvolvedAndARunOutIsNotTheBowlers) {
    const Bowler& bowler = *inning().getCurrentBowler();
    const std::string name = bowler.player->getLastName();
    const std::string fielder = inning().bowlingEleven.bowlers[3].player->getLastName();
    // Places 0, 2, 3 and 4 fall in turn while place 1 stays at the other end. The figures read
    // wickets first: three of the four are the bowler's.
    play("WLCR");
    EXPECT_EQ(batter(0)->wicketTaken->generateReasonString(), "b " + name);
    EXPECT_EQ(batter(2)->wicketTaken->generateReasonString(), "lbw " + name);
    EXPECT_EQ(batter(3)->wicketTaken->generateReasonString(), "b " + name + " c " + fielder);
    EXPECT_EQ(batter(4)->wicketTaken->generateReasonString(), "run out " + fielder);
    EXPECT_EQ(bowler.getPrintableFigures(), "3/0");
}

TEST_F(InningTest, TheLastManOutOnTheLastBallOfAnOverStaysOut) {
    // Two dots and ten wickets make twelve balls, so the tenth wicket coincides with the end of
    // the second over, where the change of ends must not disturb who is out.
    play("00WWWWWWWWWW");
    EXPECT_TRUE(inning().isEndOfInning());
    EXPECT_EQ(std::ranges::count_if(inning().battingEleven.batters, &Batter::isOut), 10);
}

TEST_F(InningTest, ASuccessfulReviewLeavesADotBallAndTheSameBatters) {
    const Bowler& bowler = *inning().getCurrentBowler();
    play("00000");
    // bowl() leaves the ball without clean-up, which is the time to settle a review: the next
    // batter has not come in yet. After play() it is too late, as the second half shows.
    ASSERT_TRUE(match->canReview(bowl('L')));
    match->settleReview(true);
    inning().postBallBowledCleanup();
    EXPECT_EQ(inning().wickets, 0);
    EXPECT_EQ(inning().getOversReadable(), "(1.0)");
    EXPECT_EQ(bowler.getWicketsTaken(), 0);
    EXPECT_EQ(StaticInningState::offStrike, batter(0));
    EXPECT_TRUE(batter(2)->hasNotBatted());

    play("L");
    match->settleReview(true);
    EXPECT_EQ(inning().wickets, 1) << "the next batter was already in";
}

TEST_F(InningTest, AggressionAndFieldFollowTheirBatterAndANewcomerIsNeutral) {
    inning().bat1AggressionValue = 8;
    StaticInningState::onStrikeField = GameManager::game().fieldSetups.back();
    // The measured balls are the first, third and sixth of the over. Staying within one over keeps
    // a change of ends from mixing up whose settings are read.
    EXPECT_EQ(odds(), std::pair(4, 3));
    play("1");
    EXPECT_EQ(odds(), std::pair(7, 5));
    play("1W");
    EXPECT_EQ(odds(), std::pair(8, 6));
}

TEST_F(InningTest, TraitsAndCaptainsCountForTheirOwnSide) {
    batter(0)->batsman->currentSkill = Skill(55, 55, 50, 50, {BattingAttribute::SPECIALIST_BATTING_FIRST});
    EXPECT_EQ(odds(), std::pair(7, 5));
    // A larger number means rarer odds. The batting captain moves 7 and 5 to 8 and 4, fewer
    // wickets and more boundaries; the fielding captain then moves the boundary back to 5.
    user->teamCaptain = user->players.back();
    user->teamCaptain->leadershipAttribute = LeadershipAttribute::BORN_WINNER;
    EXPECT_EQ(odds(), std::pair(8, 4));
    opponent->teamCaptain = opponent->players.back();
    opponent->teamCaptain->leadershipAttribute = LeadershipAttribute::MISERLY;
    EXPECT_EQ(odds(), std::pair(8, 5));
}

TEST_F(InningTest, TheComputersFieldFollowsThePhaseAndTheBowler) {
    for (const auto& player : opponent->players) {
        player->bowlerType = BowlerType::FAST_RIGHT_HAND;
    }
    const auto field = [&] { return FieldSetup::getFieldForInningState(inning()).name; };
    // Ball 35 is still in the sixth over; one more completes it and changes the field. Another 48
    // balls make 14 overs.
    play(std::string(35, '0'));
    EXPECT_EQ(field(), "Attacking 2");
    play("0");
    EXPECT_EQ(field(), "Neutral 4");
    play(std::string(48, '0'));
    inning().getCurrentBowler()->player->bowlerType = BowlerType::LEG_SPIN;
    EXPECT_EQ(field(), "Defensive 3");
    // Five balls leave the over unfinished, so the leg spinner is still bowling when the field is
    // chosen again.
    play("WWWWW");
    EXPECT_EQ(field(), "Neutral 3");
}

TEST_F(InningTest, NoOverIsOpenedWithoutABowler) {
    play("000000");
    const Bowler* justBowled = inning().bowlingEleven.getBowlerForPlayer(*inning().bowlingLineup.getBowlerForOver(1));
    // Clearing from 1 keeps the first over and empties those after it, so the second has no
    // bowler.
    inning().bowlingLineup.clear(1);
    const CapturedLog log;
    EXPECT_THROW(match->bowlOneBall(), std::logic_error);
    EXPECT_EQ(log.errors.size(), 1);
    // The refusal comes before a new over is added, so the innings still holds the finished one
    // alone.
    EXPECT_EQ(inning().overs.size(), 1);

    const auto choices = inning().getBowlersForNextOver();
    EXPECT_EQ(choices.size(), 10);
    EXPECT_EQ(std::ranges::count(choices, justBowled), 0);
}

} // namespace

} // namespace kivo
