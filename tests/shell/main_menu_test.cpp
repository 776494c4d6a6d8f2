/*
 * Returns to the main menu again and again with a chosen balance and history, and checks which
 * prompts come up. Each visit sets the bank, says whether a match has just been played, loads the
 * menu and counts the open overlays once saving is done. A local server stands in for the service,
 * refusing the time and accepting feedback. Amounts are picked on both sides of a threshold, so
 * one unit of money decides whether a prompt appears.
 */
#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/money/bank.h"
#include "core/saves/rando_shit_app_state_entity.h"
#include "core/team/team.h"
#include "engagement/assistant/tutorial.h"
#include "engagement/checkpoints/checkpoint_manager.h"
#include "playtest/loopback_server.h"
#include "playtest/playtest.h"
#include "season/league/league.h"
#include "shell/navigation/navigation.h"
#include "shell/overlays/overlay.h"

#include <gmock/gmock.h>

namespace kivo {
namespace {

class MainMenuVisit : public testing::Test {
protected:
    MainMenuVisit() {
        // Without a trusted time, no daily reward comes between the prompts.
        server.answer("/timestamp/", "", 500);
        server.answer("/feedback/", "thanks");
        game.runFile("journeys/steps/new_career.play");
    }

    // Comes to the main menu again, and gives the number of prompts that it shows.
    qsizetype visit(int balance, bool followsMatch = false) {
        // The balance and the flag have to be set before the menu loads, because they decide what
        // it asks. A cleared flag means that the checks due after a round have still to run.
        GameManager::bank().setBalance(balance);
        CheckpointManager::roundEndCheckpointsRun = !followsMatch;
        Navigation::loadMainMenu();
        // The overlay shown while saving would be counted as a prompt, so it has to be gone first.
        game.run("wait 1\nabsent Saving...");
        return Overlay::allOpen().size();
    }

    // Declared before the game, which needs its address to start. Members are destroyed in reverse
    // order, so it also outlives the game.
    LoopbackServer server;
    Playtest game{{.serviceUrl = server.url()}};
};

} // namespace

TEST_F(MainMenuVisit, AsksForStarsAndThenForARatingOncePerSeason) {
    GameManager::randoShit->totalMatchesPlayed = 1;
    // 99'999 is the highest balance used here that still brings a prompt after a match; with
    // 100'000 there is none, as seen below.
    EXPECT_EQ(visit(99'999, true), 1);
    game.galleryShot("overlay_having_fun");
    game.run("tap \"4 stars\"\nabsent \"Having fun?\"");

    EXPECT_EQ(visit(99'999, true), 1);
    game.galleryShot("overlay_rate_us");
    game.run("expect \"Enjoying Vantrell?\"\ntap \"Not now\"");
    visit(99'999, true);
    // Having been declined, the rating is not asked for again this season, and a remark about the
    // spending takes its place.
    game.run("absent Enjoying\nexpect \"burning through the cash\"");

    GameManager::game().checkpointManager->onEndSeason(GameManager::currentSeason());
    EXPECT_EQ(visit(100'000, true), 0);
    visit(99'999, true);
    game.tap("Rate us");
    // The rating is rewarded with 50'000, on top of the 99'999 of this visit.
    EXPECT_EQ(GameManager::bank().balance(), 149'999);
    GameManager::game().checkpointManager->onEndSeason(GameManager::currentSeason());
    // A new season brings the question back after a refusal, but not after the player has agreed
    // to rate.
    EXPECT_EQ(visit(99'999, true), 0);
}

TEST_F(MainMenuVisit, PaysForFeedbackOnceAndWarnsOfLowCash) {
    GameManager::randoShit->totalMatchesPlayed = 9;
    EXPECT_EQ(visit(200'001), 0);
    // The request for feedback comes at 200'000 and not at one more.
    EXPECT_EQ(visit(200'000), 1);
    game.run("type @feedback \"More spinners\"\ntype @email nobody");
    // The text is filled in, so it is the malformed email that blocks sending.
    EXPECT_FALSE(game.canTap("Send"));
    game.type("@email", "me@example.org");
    game.galleryShot("overlay_request_feedback");
    game.tap("Send");
    // The payment is waited for and not read at once. It is 50'000, which makes 250'000.
    ASSERT_TRUE(game.waitUntil([] { return GameManager::bank().balance() == 250'000; }));
    const auto request = server.requestsTo("/feedback/").at(0);
    EXPECT_EQ(request.field("feedback"), "More spinners");
    EXPECT_EQ(request.field("email"), "me@example.org");
    EXPECT_EQ(request.field("type"), "request_feedback_overlay");

    EXPECT_EQ(visit(50'001), 0);
    // The warning starts at exactly 50'000. The feedback request does not return, although this
    // balance is below its limit too.
    EXPECT_EQ(visit(50'000), 1);
    game.expect("Low On Cash!");
    // In debt there is no prompt on arrival. The player is stopped at the door of the match center
    // instead, and Cancel leaves him on the menu.
    EXPECT_EQ(visit(-1), 0);
    game.run("tap \"Match Center\"\nexpect \"deeply in the red\"\ntap Cancel");
    EXPECT_TRUE(game.isOn("main_menu"));
}

TEST_F(MainMenuVisit, TheTutorialOpensTheTilesStepByStep) {
    // This test needs the tutorial, so it is switched on before the first visit.
    GameManager::tutorialDisabled = false;
    const auto usable = [this] {
        QStringList labels{"Squad", "Market", "Sponsors", "Stadium", "Match Center"};
        // Drops the labels that cannot be tapped. The others keep their order, so the joined text
        // can be compared directly.
        labels.removeIf([this](const QString& label) { return !game.canTap(label); });
        return labels.join(' ');
    };
    EXPECT_EQ(visit(500'000), 1);
    game.dismiss();
    game.galleryShot("main_menu_tutorial");
    EXPECT_EQ(usable(), "Squad");
    // Coming back without having finished the step does not repeat the explanation.
    EXPECT_EQ(visit(500'000), 0);

    // The steps are completed in the model, by this flag and below by the event of a purchase, so
    // the test need not go through those screens.
    GameManager::game().tutorial->rosterViewed = true;
    visit(500'000);
    game.dismiss();
    EXPECT_EQ(usable(), "Squad Market");
    GameManager::game().sendOnMarketPlayerBought();
    visit(500'000);
    game.dismiss();
    EXPECT_EQ(usable(), "Squad Market Sponsors");
    game.run("tap @back\ntap Yes\ntap \"No thanks\"\nscene start_menu_vantrell");
}

TEST_F(MainMenuVisit, TopsUpTheShortSquadsOfAnOlderCareerOnce) {
    Team& rival = *GameManager::league().teams.front();
    // With the flag cleared, the career counts as one that has not had its squads topped up.
    GameManager::game().playerCountIssueFixed = false;
    rival.players.pop_back();
    visit(500'000);
    // Brought back from 14 to 15 players, while the player's own squad stays at 11.
    EXPECT_EQ(rival.getSquadSize(), 15);
    EXPECT_EQ(GameManager::game().playerTeam()->getSquadSize(), 11);
    rival.players.pop_back();
    visit(500'000);
    // The same shortage stays this time, because the correction has already been made.
    EXPECT_EQ(rival.getSquadSize(), 14);
}

TEST_F(MainMenuVisit, TheBackKeyAsksAgainAfterNoAndNotWhileAsking) {
    // The second press comes while the question is open. One No is enough to close it, so that
    // press did not stack another.
    game.run(R"(
        back
        expect "save and exit"
        back
        tap No
        absent "save and exit"
        back
        expect "save and exit"
    )");
    EXPECT_EQ(Overlay::allOpen().size(), 1);
    EXPECT_TRUE(game.isOn("main_menu"));
}

TEST_F(MainMenuVisit, SwitchingTheSoundOffStopsTheMusicForGood) {
    EXPECT_EQ(game.music, "music/menu");
    game.run("tap @settings\ntap \"Sound on\"");
    EXPECT_EQ(game.music, "");
    // After the restart the switch is still off, so it was saved and does not merely last for the
    // session.
    game.run("restart\nexpect Continue\ntap @settings\nexpect \"Sound off\"");
    EXPECT_EQ(game.music, "");
}

} // namespace kivo
