/*
 * Drives the game from its start screen with scripted taps and checks what lasts in its data
 * folder: careers, balances, coins and the reports about bad files. A typical test runs a step
 * script, changes state directly through the managers or the folder, then restarts or expects a
 * text on the screen. Tests that need a service talk to a loopback server, whose address must be
 * known before the game is built. Replies come asynchronously, so those tests wait for an effect
 * before they judge it.
 */
#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/money/bank.h"
#include "core/money/coin_manager.h"
#include "core/saves/save_game_app_state_definition.h"
#include "core/saves/save_game_checkpoint.h"
#include "engagement/services/network.h"
#include "platform/engine/stage.h"
#include "playtest/loopback_server.h"
#include "playtest/playtest.h"
#include "shell/main_menu/save_career.h"
#include "shell/new_game/team_builder_scene.h"

#include <QDir>
#include <QTcpSocket>
#include <gmock/gmock.h>

namespace kivo {
namespace {

// A failed ASSERT leaves only this helper, not the test that called it. The file is closed, and so
// flushed, when it goes out of scope.
void writeDataFile(const Playtest& game, const QString& name, const QByteArray& content) {
    QFile file(game.dataFolder() + "/" + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

class ServiceReplies : public testing::Test {
protected:
    ServiceReplies() { game.runFile("journeys/steps/new_career.play"); }

    // The answer is set before the code is sent, so that the request finds it. The effect comes
    // later, and the caller has to wait for it.
    void redeem(const QByteArray& reply) {
        server.answer("/promo/", reply);
        Network::sendPromoCode("CODE");
    }

    // Must stay above the game, whose initializer reads the address. Members are destroyed in
    // reverse order, so the server also outlives the game.
    LoopbackServer server;
    Playtest game{{.serviceUrl = server.url()}};
};

} // namespace

// The first logo of the team builder fades in, as every later one does.
TEST(NewGame, TheFirstLogoFadesIn) {
    Playtest game;
    game.run("scene start_menu_vantrell\ndismiss\ntap \"New Game\" 1\nscene build_team_vantrell");
    // The cast to a reference throws if another scene is current, which ends the test here.
    const QString logo = dynamic_cast<TeamBuilderScene&>(*SceneBaseBehavior::current()).logos.value(0);
    const auto shownLogo = [&] {
        for (const QQuickItem* item : Stage::get().canvas()->findChildren<QQuickItem*>()) {
            // The same path can be on the canvas more than once; the width picks out an item wider
            // than 52.
            if (item->property("path") == logo && item->width() > 52) {
                return item->opacity();
            }
        }
        // No real opacity is negative, so a missing logo fails the check for 0 instead of passing
        // as an invisible one.
        return -1.0;
    };
    EXPECT_EQ(shownLogo(), 0);
    // The two waits add up to 0.5 seconds: partly faded in at 0.3, complete by the end.
    game.wait(0.3);
    EXPECT_GT(shownLogo(), 0);
    EXPECT_LT(shownLogo(), 1);
    game.wait(0.2);
    EXPECT_EQ(shownLogo(), 1);
}

TEST(StartScreen, BothEditionsKeepTheirCareersWhileTheServerIsDown) {
    for (const QString edition : {"vantrell", "bailcraft"}) {
        Playtest game({.edition = edition, .serviceUrl = LoopbackServer::deadUrl()});
        game.runFile("journeys/new_career_" + edition + ".play");
        EXPECT_TRUE(game.isOn("main_menu"));
    }
}

TEST(StartScreen, AFailedWriteIsReportedAndLosesNothing) {
    Playtest game;
    game.runFile("journeys/steps/new_career.play");
    QDir folder(game.dataFolder());
    // A folder with something in it takes the name, so no file can be opened for writing there.
    folder.mkpath("savedGames.gd_temp/in_the_way");
    GameManager::bank().setBalance(654'321);
    game.run("tap @back\ntap Yes\nexpect \"Save Failed\"");
    game.galleryShot("overlay_save_failed");
    game.run("dismiss\nwait 2");
    EXPECT_TRUE(game.isOn("main_menu"));
    // The request to save outlives the failure, so the next attempt still has something to write.
    EXPECT_TRUE(SaveGameCheckpoint::yesPleaseSave);

    // With the obstacle gone the career can be left normally. It is then put back to make the
    // deletion fail too, after which the same career must still open with its balance.
    QDir(folder.filePath("savedGames.gd_temp")).removeRecursively();
    game.runFile("journeys/steps/leave_career.play");
    folder.mkpath("savedGames.gd_temp/in_the_way");
    game.run("tap Delete\ntap Yes\nexpect \"Delete Failed\"\ndismiss\ntap Continue\nscene main_menu");
    EXPECT_EQ(GameManager::bank().balance(), 654'321);
}

TEST(ClosingTheWindow, KeepsANewCareerARunningSaveAndTheMainMenusChanges) {
    Playtest game({.edition = "bailcraft"});
    // The balance is read only after a restart and Continue, so it comes from the file and not
    // from what was in memory.
    const auto balanceAfterRestart = [&] {
        game.run("restart\ntap Continue\nscene main_menu\ndismiss");
        return GameManager::bank().balance();
    };
    // Sets the balance and asks for a save, but does not save; that is left to the closing of the
    // game.
    const auto spendDownTo = [](int balance) {
        GameManager::bank().setBalance(balance);
        SaveGameCheckpoint::yesPleaseSave = true;
    };

    game.run("tap \"New Game\"\ndismiss\ntap Next\ndismiss\ntap Next\ndismiss\ntap \"Create Team\"");
    game.scene("show_divisions");
    EXPECT_EQ(balanceAfterRestart(), 500'000);

    spendDownTo(400'000);
    EXPECT_EQ(balanceAfterRestart(), 400'000);

    // This save is the first since the file was forgotten, so it is still waiting to read the other slot.
    spendDownTo(300'000);
    SaveGameAppStateDefinition::definition.dropEntity();
    // Nothing waits for this save, so the restart that follows comes while it may still be
    // running.
    saveCareer();
    EXPECT_EQ(balanceAfterRestart(), 300'000);

    // Half a match must not reach the file.
    game.run("tap \"Match Center\"\ndismiss\ntap @playLeague\ndismiss\ntap \"Select Lineup\"\ndismiss\ntap @next");
    // A save is requested here as well. The 300'000 found afterwards therefore shows that the
    // match kept the new balance out, not that nobody asked.
    spendDownTo(250'000);
    EXPECT_EQ(balanceAfterRestart(), 300'000);
}

TEST(StartScreen, DamagedFilesAreReportedOnce) {
    Playtest game({.edition = "bailcraft"});
    writeDataFile(game, "savedGames.gd", "not a save");
    writeDataFile(game, "rando_shit.gd", "nor this");
    game.run("expect \"Profile Damaged\"\nexpect \"Save File Damaged\"");
    game.galleryShot("overlay_save_damaged");
    game.dismiss();
    // The damaged save is kept under a numbered name rather than lost.
    EXPECT_TRUE(QFile::exists(game.dataFolder() + "/savedGames.gd_unreadable_1"));
    // Going to the new game and back shows the start menu again, where the report must not return.
    game.run("tap \"New Game\"\ndismiss\ntap @back\nexpect \"New Game\"\nabsent Damaged");
}

TEST(StartScreen, AFileThatCannotBeOpenedOffersNoNewGame) {
    Playtest game({.edition = "bailcraft"});
    QDir folder(game.dataFolder());
    // Folders under the files' names exist but cannot be read as files, which is a different case
    // from damaged content.
    folder.mkdir("savedGames.gd");
    folder.mkdir("rando_shit.gd");
    game.run("expect \"Cannot Open Profile\"\nexpect \"Cannot Open Saves\"\ndismiss\nabsent \"New Game\"");
    game.galleryShot("start_menu_cannot_open");
    // Only the folder in place of the saves is removed, and that is enough for New Game to be
    // offered.
    folder.rmdir("savedGames.gd");
    game.run("tap \"Try Again\"\nexpect \"New Game\"");
}

TEST(StartScreen, TheReferrerIsSubmittedOnceOnADevice) {
    LoopbackServer server;
    Playtest game({.serviceUrl = server.url()});
    // The value contains = and & itself, so it must not be cut at them, and its id is
    // percent-encoded: AB%2F12 has to arrive as AB/12.
    writeDataFile(game, "settings.ini", "install_referrer=utm_source=x&id=AB%2F12\n");
    // The settings were written after the game had started, so it takes a restart to read them.
    game.restart();
    // Once this line is logged the first attempt is over. The next start must not submit again,
    // even though that attempt ended in an error.
    ASSERT_TRUE(game.waitUntil([&] { return game.logLines.contains("error logging referral"); }));
    game.run("restart\nexpect \"New Game\"");
    const auto requests = server.requestsTo("/submit_referral/");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].field("referrer_id"), "AB/12");
    EXPECT_EQ(requests[0].field("referred_game_id"), "Vantrell");
}

TEST_F(ServiceReplies, APromoCodePaysOnlyForAReadableAmount) {
    // The words count only in capitals, so "used" is unreadable. So are a number without its unit
    // and one too large for a 32-bit int.
    const std::map<QByteArray, QString> alerts{
        {"INVALID", "Invalid Promo Code"}, {"EXPIRED", "Expired Promo Code"}, {"USED", "Used Promo Code"},
        {"used", "Network Error!"},        {"250", "Network Error!"},         {"99999999999 coins", "Network Error!"}};
    for (const auto& [reply, alert] : alerts) {
        redeem(reply);
        game.expect(alert);
        game.dismiss();
    }
    redeem("250 coins");
    // A new career has 15 coins, and 15 + 250 = 265.
    EXPECT_TRUE(game.waitUntil([] { return GameManager::game().coinManager->coins() == 265; }));
    EXPECT_TRUE(SaveGameCheckpoint::yesPleaseSave);
    // A negative amount is paid into the bank without its sign: 500'000 + 700 = 500'700. The two
    // spaces before the unit do no harm.
    redeem("-700  coins");
    EXPECT_TRUE(game.waitUntil([] { return GameManager::bank().balance() == 500'700; }));
}

TEST_F(ServiceReplies, ALateRewardWaitsForTheCareerThatAsked) {
    game.runFile("journeys/steps/leave_career.play");
    game.run("tap \"New Game\"\ndismiss");
    game.runFile("journeys/steps/start_season.play");
    QTcpSocket* waiting = nullptr;
    // The handler keeps the socket and does not reply, so the test decides when the answer comes.
    server.on("/promo/", [&](QTcpSocket& socket) { waiting = &socket; });
    Network::sendPromoCode("CODE");
    ASSERT_TRUE(game.waitUntil([&] { return waiting != nullptr; }));
    game.runFile("journeys/steps/leave_career.play");
    // Opens a career other than the one that sent the code, so the reply finds the wrong one in
    // play.
    game.run("tap Continue 1\nscene main_menu");

    // The body "40 coins" is 8 bytes long, as the header says.
    waiting->write("HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\n40 coins");
    ASSERT_TRUE(game.waitUntil([&] { return game.logLines.contains("Promo value: 40 coins"); }));
    EXPECT_EQ(GameManager::game().coinManager->coins(), 15);
    // The asking career gets 15 + 40 = 55. The second visit shows that the reward was saved and is
    // not paid again.
    for (int visit = 0; visit < 2; ++visit) {
        game.run("restart\ntap Continue 2\nscene main_menu\ndismiss");
        EXPECT_EQ(GameManager::game().coinManager->coins(), 55);
    }
}

} // namespace kivo
