/*
 * Watches matches through the batting and bowling views, with scripted balls and a controlled
 * clock, and checks timing, stops, overlays and what the user may change. Each test starts a match
 * with the user's side batting or bowling, plays marks with watch() or simulate(), then compares
 * the screen with the innings behind it. The score, field and bowling plan are shared with the
 * match itself, so a tap can be checked in the data and a change in the data on the screen. Waits
 * are chosen to fall inside or just after a given animation.
 */
#include "match/field/field_setup.h"
#include "match/inning/static_inning_state.h"
#include "matchday/field/fielding_tactics_scene.h"
#include "matchday/watched_match.h"
#include "platform/engine/stage.h"
#include "platform/text.h"
#include "shell/navigation/scene.h"
#include "shell/overlays/overlay.h"
#include "shell/theme/theme.h"

namespace kivo {

TEST_F(WatchedMatch, ABallTakesThreeWaitsHoweverOftenTheButtonIsPressed) {
    start(true);
    // Three quick presses must not start several runs of balls at once; the timing below would
    // come out shorter.
    game.run("tap @next\ntap @next\ntap @next");
    watch("1");
    EXPECT_TRUE(game.shows("Stop (1 Runs)"));
    const double firstBallAt = FrameClock::get().now();
    // A ball takes three waits of 0.6 seconds. At 0.7 the second is running, at 1.3 the third, and
    // the next ball comes at 1.8.
    game.wait(0.7);
    EXPECT_TRUE(game.shows("Stop (...2)"));
    game.wait(0.6);
    EXPECT_TRUE(game.shows("Stop (...1)"));
    watch("4");
    EXPECT_NEAR(FrameClock::get().now() - firstBallAt, 1.8, 0.001);
    EXPECT_TRUE(game.soundsPlayed.contains("effects/crowd_cheer_once"));

    game.tap("Scorecard");
    game.expect("5 / 0 (0.2)");
    // The first back closes the scorecard and the second opens the match settings, where the new
    // order of the score shows at once as 0 / 5.
    game.run(R"(
        back
        expect "Simulate"
        back
        tap "Show wickets before runs"
        expect "0 / 5"
    )");
    game.galleryShot("overlay_sim_settings");

    // Neither the coach nor the game's settings let a ball go by unseen.
    game.run("tap Done\ntap Simulate\ntap @settings");
    const std::string overs = inning().getOversReadable();
    // Longer than the 1.8 seconds a ball takes, so a match still running would have moved on.
    game.wait(3);
    EXPECT_EQ(inning().getOversReadable(), overs);
    game.run("tap Close\nexpect Simulate");
}

TEST_F(WatchedMatch, TheBackKeyOpensTheMatchSettingsOnEveryPress) {
    start(true);
    for (int press = 0; press < 3; ++press) {
        // The second back arrives while the settings are already open and must neither close them
        // nor stack another copy.
        game.run("tap Simulate\nback\nexpect \"Show wickets before runs\"\nback");
        EXPECT_EQ(Overlay::allOpen().size(), 1);
        EXPECT_TRUE(hasStopped());
        game.run("tap Done\nabsent \"Show wickets before runs\"");
    }
    EXPECT_TRUE(game.isOn("batting_view"));
}

TEST_F(WatchedMatch, AFourFlashesGreenAndEndsOnTheCommentarysOwnColourWheneverTheMatchIsStopped) {
    start(true);
    // Looks the item up afresh on every call, so no pointer is held to one that a change of view
    // has replaced.
    const auto commentaryColor = [] {
        return Stage::get().canvas()->findChild<QQuickItem*>("commentary")->property("color").value<QColor>();
    };
    simulate("4");
    game.wait(0.2);
    EXPECT_EQ(commentaryColor(), toQColor(KivoColor::FLASH_GREEN));
    game.wait(1);
    EXPECT_EQ(commentaryColor(), toQColor(KivoColor::HEADLINES_BACKGROUND_COLOR));
    // Stopping brings the view up to date, which puts the colour out part-way through the flash.
    game.tap("@next");
    // The times sample different points of the flash. The second's wait afterwards would reveal an
    // animation that carried on and left its own colour behind.
    for (const double stopAfter : {0.1, 0.2, 0.3, 0.4, 0.5}) {
        simulate("4");
        game.wait(stopAfter);
        game.tap("@next");
        game.wait(1);
        EXPECT_EQ(commentaryColor(), toQColor(KivoColor::HEADLINES_BACKGROUND_COLOR)) << "stopped after " << stopAfter;
    }
}

TEST_F(WatchedMatch, EachStopSettingStopsWhereItSays) {
    settings().speed = SimulationSpeed::VERY_FAST;
    start(true);
    const auto toggle = [&](const char* setting) {
        game.tap("Match settings");
        game.tap(setting);
        game.tap("Done");
    };
    toggle("Stop at fall of wicket");
    toggle("Stop before free hit");
    // With the stop at a wicket switched off, the W passes and the no-ball, which brings the free
    // hit, is where the match halts.
    simulate("W0n");
    EXPECT_TRUE(hasStopped());

    toggle("Stop at end of over");
    // The W and the 0 were two legal balls and the no-ball did not count, so these four complete
    // the over.
    simulate("0000");
    EXPECT_TRUE(hasStopped());

    toggle("Stop at end of over");
    toggle("Stop at end of powerplay");
    // Five more overs of six legal balls, the third over having a wide besides, bring the innings
    // to the end of the sixth, where the powerplay stops.
    simulate(
        "141620"
        "104w116"
        "211040"
        "11b141"
        "2l1041");
    EXPECT_TRUE(hasStopped());
    simulate(
        "102114"
        "04");
    game.galleryShot("batting_view");
}

TEST_F(WatchedMatch, TheUserSteersAnInningsAndReordersAfterAWicket) {
    start(true);
    // The number after a label picks which match to tap, counting from 1: the first batter goes up
    // twice, the second down once. From 4 each, that gives 6 and 3.
    game.run(R"(
        tap "More aggression" 1
        tap "More aggression" 1
        expect "Aggressive"
        tap "Less aggression" 2
    )");
    EXPECT_EQ(inning().bat1AggressionValue, 6);
    EXPECT_EQ(inning().bat2AggressionValue, 3);

    // Remembered before the order changes, since the index will then name someone else.
    const auto promoted = inning().battingEleven.batters[3];
    simulate("4W");
    game.galleryShot("overlay_wicket");
    // The next batter has not come in while the wicket is being shown, so he can still change
    // places with the one after him. The newcomer also starts without the aggression set for the
    // man who is out.
    game.run("tap \"Batting Order\"\ntap \"Move down\" 1");
    game.galleryShot("batting_lineup");
    game.run("back\nscene batting_view\nabsent Aggressive");
    EXPECT_EQ(inning().bat1, promoted);

    // The squad can be reached through the standings, and must not lead out of the match.
    game.run("open roster_user\ndismiss");
    EXPECT_FALSE(game.canTap("@bankBalance") || game.canTap("@swap"));
}

TEST_F(WatchedMatch, NothingLeadsOutOfTheMatchOrToSpending) {
    start(true);
    for (int round = 0; round < 150 && MatchController::isMatchInProgress(); ++round) {
        // The view may be on top, underneath another scene or about to be swapped in; any of these
        // means the match has not been left.
        game.run("monkey 4");
        ASSERT_TRUE(Scene::isSceneLoadedInStack(Scene::BATTING_VIEW) || game.isOn("batting_view") ||
                    Stage::get().isSwapPending())
            << game.describe().toStdString();
        ASSERT_FALSE(game.canTap("@bankBalance")) << game.describe().toStdString();
    }
}

TEST_F(WatchedMatch, OnlyAFailedReviewIsUsedUp) {
    // Even with this stop off, a wicket that can be reviewed halts the match, because the user has
    // to decide.
    settings().stopOnFallOfWicket = false;
    start(true);
    const auto review = [&](int draw, const char* verdict) {
        simulate("L");
        // Back must not open the match settings over the pending decision.
        game.back();
        EXPECT_FALSE(game.shows("Match Settings"));
        game.expect("Chance of overturning");
        game.galleryShot("overlay_review");
        // Both draws get the same value, so the verdict does not depend on which of them decides:
        // 0 overturns and 99 does not.
        const ScriptedDraws script({draw, draw});
        game.tap("Review");
        game.expect(verdict);
        game.galleryShot(draw == 0 ? "overlay_review_won" : "overlay_review_lost");
        game.tap("Continue");
    };
    review(0, "Review successful");
    EXPECT_EQ(inning().wickets, 0);
    EXPECT_TRUE(game.shows("overturned"));
    simulate("L");
    game.tap("Skip");
    // Neither the successful review nor the skipped one has cost anything.
    EXPECT_EQ(MatchController::current().reviewsLeft, 2);

    review(99, "1 left");
    review(99, "0 left");
    // With no reviews left there is nothing to decide and the match runs on. The skipped, the two
    // failed and this last appeal make four wickets.
    simulate("L");
    EXPECT_FALSE(hasStopped());
    EXPECT_EQ(inning().wickets, 4);
}

TEST_F(WatchedMatch, TheBowlingPlanNeverGivesTwoOversInARow) {
    settings().speed = SimulationSpeed::VERY_FAST;
    start(false);
    game.galleryShot("bowling_view_start");
    game.tap("Choose Bowler");
    game.galleryShot("overlay_one_click_bowler");
    game.tap("@bowler");
    const auto opener = inning().getCurrentBowler()->player;
    // The user's side is bowling, so the wicket offers neither a batting order nor a review.
    simulate("0L");
    EXPECT_FALSE(game.canTap("Batting Order") || game.shows("Given out"));
    // A wicket's four flashes end on red, and going on puts the commentary back on its own colour.
    const auto commentaryColor = [] {
        return Stage::get().canvas()->findChild<QQuickItem*>("commentary")->property("color").value<QColor>();
    };
    game.wait(1.2);
    EXPECT_EQ(commentaryColor(), toQColor(KivoColor::FLASH_RED));
    game.tap("Continue");
    EXPECT_EQ(commentaryColor(), toQColor(KivoColor::HEADLINES_BACKGROUND_COLOR));
    // Completes the over begun by 0L, which rules its bowler out of the next one.
    simulate("1401");
    game.tap("Choose Bowler");
    EXPECT_FALSE(game.canTap(qs(opener->name())));

    game.run("tap \"Plan All Overs\"\ntap \"Add Over\" 1");
    game.galleryShot("overlay_pick_over");
    // Over 2 follows the one he has just bowled.
    EXPECT_FALSE(game.canTap("2"));
    // Picking 10 after 11 takes 11 away again, since the two are neighbours.
    game.run(R"(
        tap "11"
        tap "Add Over" 1
        tap "10"
    )");
    EXPECT_EQ(inning().bowlingLineup.getOversForPlayer(*opener), (std::vector{1, 10}));
    // An over already bowled is fixed, which is why clearing over 10 leaves 1 / 20 and not none.
    EXPECT_FALSE(game.canTap("@over1"));
    game.run("tap @over10\ntap Clear\nexpect \"1 / 20\"\ntap \"Auto Select\"");
    game.galleryShot("bowling_lineup");
    game.run("back\nexpect Simulate");
    game.galleryShot("bowling_view");
    // The changes belong to this innings; the career's saved plan is untouched.
    EXPECT_EQ(GameManager::game().bowlingLineup->getNumOversAssignedToBowler(*opener), 0);
}

TEST_F(WatchedMatch, ThePowerplayKeepsAllButTwoFieldersInTheCircle) {
    // Gives every over a bowler in advance, so the innings can begin without a choice.
    GameManager::game().bowlingLineup->completeFor(club().getStartingEleven());
    start(false);
    StaticInningState::onStrike->batsman->batsmanType = BatsmanType::TOP_ORDER_LEFT_HAND;
    FieldSetup& field = *StaticInningState::onStrikeField;
    using enum NamedPosition;
    // Long On is the one fielder outside, which leaves room for one more.
    field.positions = {FieldingPosition(POINT), FieldingPosition(SQUARE_LEG), FieldingPosition(LONG_ON)};

    // A left-hander's point is on the right.
    game.run(R"(
        tap @field
        tap "Edit"
        expect "1 / 2"
        drag @fielder1 88 0
        expect "Deep Point"
        drag @fielder2 -88 0
        expect "2 / 2"
    )");
    game.galleryShot("fielding_tactics_editing");
    game.run(R"(
        type "Field name" "Ring"
        tap "Save"
    )");
    // Positions are stored as for a right-hander. The drag went to the right on the screen, yet x
    // is negative, the off side.
    EXPECT_LT(field.positions[0].position().x, -140);
    // The limit of two was reached by the first drag, so the second fielder was held at the
    // circle.
    EXPECT_TRUE(field.positions[1].isInsideTheCircle());
    EXPECT_EQ(field.name, "Ring");

    // This field has too many outside for the powerplay, so going back brings the warning and then
    // returns to the tactics.
    game.run(R"(
        tap @fields
        tap "Defensive 4"
        back
        tap "Only 2 fielders allowed outside circle"
        scene fielding_tactics
    )");
    game.galleryShot("fielding_tactics");

    // How far a fielder may go is settled as his drag begins: one from the deep may come in and go back out.
    auto& tactics = dynamic_cast<FieldingTacticsScene&>(*SceneBaseBehavior::current());
    // Read again from the striker, because another field has been picked since the reference above
    // was taken.
    const auto& crowded = StaticInningState::onStrikeField->positions;
    const auto isOutside = [&](const FieldingPosition& fielder) { return !fielder.isInsideTheCircle(); };
    const auto deep = static_cast<int>(std::ranges::find_if(crowded, isOutside) - crowded.begin());
    const auto close = static_cast<int>(std::ranges::find_if_not(crowded, isOutside) - crowded.begin());
    // This one starts outside, so coming in does not cost him his place in the deep; the one
    // dragged afterwards starts inside and is held there.
    tactics.onBeginDrag(deep);
    tactics.onDrag({0, 40});
    EXPECT_TRUE(crowded[deep].isInsideTheCircle());
    tactics.onDrag({0, -150});
    tactics.onEndDrag();
    EXPECT_FALSE(crowded[deep].isInsideTheCircle());
    tactics.onBeginDrag(close);
    tactics.onDrag({0, -150});
    EXPECT_TRUE(crowded[close].isInsideTheCircle());
}

TEST_F(WatchedMatch, EachInningsIsIntroducedOnceAndTheChaseKnowsItsTarget) {
    settings().speed = SimulationSpeed::VERY_FAST;
    settings().stopOnFallOfWicket = false;
    // The innings below lasts eleven balls, so a second over has to have its bowler ready.
    GameManager::game().bowlingLineup->completeFor(club().getStartingEleven());
    start(false);
    // Switched on after the innings has begun, the intro plays on the next view of it, and only there.
    settings().hideInningsIntroAnimation = false;
    game.run("tap Opposition");
    game.galleryShot("roster_other");
    // The wait outlasts the intro. Leaving and returning then must not play it again.
    game.run(R"(
        back
        scene bowling_view
        expect "FIRST INNINGS"
        wait 10.5
        tap Opposition
        back
        scene bowling_view
    )");
    EXPECT_FALSE(game.shows("INNINGS"));

    // All out for 4 in eleven balls, which makes the target 5.
    simulate("4WWWWWWWWWW");
    game.expect("4 / 10");
    game.galleryShot("overlay_innings_completed");
    game.run("tap @acknowledge\nwait 7.5");
    EXPECT_TRUE(game.shows("SECOND INNINGS") && game.shows("5 runs to win"));
    EXPECT_FALSE(game.canTap("Simulate"));
    game.galleryShot("batting_view_intro");

    // Six passes the target without a wicket lost, hence the margin of ten wickets.
    simulate("6");
    game.expect("won by 10 wickets");
    game.galleryShot("overlay_match_end");
    EXPECT_FALSE(game.shows("runs to win"));
    // The result is stored when the user acknowledges the end, not when the winning run is scored;
    // the season then moves on to round 2.
    EXPECT_TRUE(GameManager::currentSeason().scorecards.empty());
    game.run("tap @acknowledge\nscene scorecard");
    EXPECT_EQ(GameManager::currentSeason().nextRoundNumber(), 2);
}

} // namespace kivo
