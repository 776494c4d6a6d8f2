/*
 * Checks the platform layer piece by piece: settings, the data folder's lock, capped files,
 * pictures, the stage's column and the services that Device offers. The file tests work in
 * temporary folders, and tests that expect complaints read them from a CapturedLog. The stage and
 * service tests start a Playtest first, then reach the services through Device::get() and let the
 * game run until an answer or event has arrived.
 */
#include "platform/pictures/picture_loader.h"
#include "platform/storage/capped_file.h"
#include "platform/storage/data_folder.h"
#include "playtest/playtest.h"
#include "shell/test_scene.h"
#include "support/captured_log.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gmock/gmock.h>

namespace kivo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The request is taken by value because a coroutine can outlive the temporaries of its caller. The
// reply must stay alive until the job has finished.
Task<> fetchInto(HttpReply* reply, HttpRequest request) {
    *reply = co_await Device::get().http->send(request);
}

HttpReply askStandIn(Playtest& game, const QString& path, std::optional<Form> form = {}) {
    HttpReply reply;
    Jobs jobs;
    // The reply is declared before the jobs, so it is destroyed after them and the coroutine's
    // pointer stays good.
    jobs.start(fetchInto(&reply, {Device::get().serviceUrl + path, std::move(form)}));
    game.waitUntil([&] { return !jobs.isBusy(); });
    return reply;
}

} // namespace

TEST(Settings, WhatCannotBeUnderstoodIsLoggedAndLeftToItsDefault) {
    const QTemporaryDir folder;
    const CappedFile file(folder.filePath("settings.ini"));
    // The third line has no equals sign. The referrer has two, so it must be split at the first
    // one, and the section heading moves the last key out of the main settings.
    file.appendLine(
        "# a comment\nservice_url = file:///etc\nnonsense\ninstall_referrer = id=A&b=c\n"
        "[remote]\npromo_uri = https://example.org/p");
    const CapturedLog log;
    const Settings settings(folder.filePath("settings.ini"));
    EXPECT_EQ(settings.value("service_url"), "");
    EXPECT_EQ(settings.value("install_referrer"), "id=A&b=c");
    EXPECT_EQ(settings.section("remote").value("promo_uri"), "https://example.org/p");
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("service_url is not"), HasSubstr("line 3")));

    // A folder cannot be read as a file, which brings about the read error without touching
    // permissions.
    EXPECT_EQ(Settings(folder.path()).value("service_url"), "");
    EXPECT_THAT(log.errors.back(), HasSubstr("cannot be read"));
}

TEST(DataFolder, OnlyARunningGameKeepsAnotherOut) {
    const QTemporaryDir folder;
    // A lock file by itself, empty or filled, must not keep the game out. Only the second
    // DataFolder meets a live holder, and the first lets go at the end of each pass.
    for (const char* leftBehind : {"", "4242\nvantrell\nanother-machine\n"}) {
        QFile lock(folder.filePath("lock"));
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write(leftBehind);
        lock.close();

        const DataFolder running(folder.path());
        EXPECT_THROW(DataFolder{folder.path()}, DataFolderError);
    }
}

TEST(CappedFile, KeepsItsNewestLinesWhole) {
    const QTemporaryDir folder;
    const CappedFile capped(folder.filePath("lines"));
    for (int number = 0; number < 300; ++number) {
        // With its line break each line takes 10,000 bytes, so a size that is not a multiple of
        // that would betray a line cut in two.
        capped.appendLine(QByteArray::number(number).leftJustified(9'999, '.'));
    }
    QFile file(folder.filePath("lines"));
    file.open(QIODevice::ReadOnly);
    EXPECT_LE(file.size(), CappedFile::CAPACITY);
    EXPECT_EQ(file.size() % 10'000, 0);
    EXPECT_TRUE(file.readAll().last(10'000).startsWith("299."));
}

TEST(Pictures, AreTintedAndAMissingOneIsLoggedOnce) {
    // The pixel at 4,4 is the exact middle of a 9x9 picture, away from the circle's softened edge,
    // so its colour can be compared exactly.
    EXPECT_EQ(loadPictureStack(tintedLayer("sprites/circle", QColor(200, 100, 0)), {9, 9}).pixelColor(4, 4),
              QColor(200, 100, 0));
    const CapturedLog log;
    EXPECT_TRUE(loadPicture("no/such", {9, 9}).isNull());
    EXPECT_TRUE(loadPicture("no/such", {9, 9}).isNull());
    EXPECT_THAT(log.errors, ElementsAre("Missing picture: no/such"));
}

TEST(Stage, TheColumnFitsEveryWindow) {
    for (const QSize size : {QSize(320, 568), QSize(430, 932), QSize(1600, 900)}) {
        Playtest game({.size = size});
        const QQuickItem& column = *Stage::get().column();
        // The column's own height is measured before scaling, the drawn rectangle after it. In a
        // window 568 high, a column of at least 640 must be drawn at a scale of 0.8875 or less.
        const QRectF drawn = column.mapRectToScene(column.boundingRect());
        EXPECT_GE(column.height(), 640);
        EXPECT_LE(drawn.width(), size.width() + 0.01);
        EXPECT_NEAR(drawn.center().x(), size.width() / 2.0, 0.51);
        EXPECT_NEAR(drawn.height(), size.height(), 0.01);
    }
}

TEST(StandInService, RanksThisMachinesCareersAndForgetsLastWeeks) {
    Playtest game;
    const auto score = [](const char* id, const char* points) { return Form{{"id", id}, {"reputation", points}}; };
    EXPECT_EQ(askStandIn(game, "/submit_score_this_week_v2/", score("a", "50")).body, "1 1");
    EXPECT_EQ(askStandIn(game, "/submit_score_this_week_v2/", score("b", "9")).body, "2 2");

    game.restart(7 * 86'400);
    EXPECT_EQ(askStandIn(game, "/timestamp/").dateHeader, "Mon, 09 Mar 2026 12:00:00 GMT");
    EXPECT_EQ(askStandIn(game, "/submit_score_v2/", score("b", "10")).body, "2 2");
    EXPECT_EQ(askStandIn(game, "/get_top_scores_last_week_v2/").body,
              R"([{"id":"b","player_name":"","reputation":10,"team_name":""}])");
    EXPECT_EQ(askStandIn(game, "/elsewhere/").result, HttpResult::PROTOCOL_ERROR);
}

TEST(DesktopServices, AnAdvertPaysOnlyWhenWatchedToItsEnd) {
    Playtest game;
    TestScene::open(game);
    QStringList events;
    const auto show = [&] {
        Device::get().adverts->load("unit");
        Device::get().adverts->show(
            "unit", [&] { events << "reward"; }, [&] { events << "closed"; });
    };
    show();
    // The advert can still be closed after the back key and 4.5 seconds, so the key did not close
    // it. The last wait gives a wrongly pending reward time to arrive.
    game.run("expect Placeholder\nback\nwait 4.5\ntap \"Close advert\"\nwait 2");
    show();
    game.wait(5);
    EXPECT_THAT(events, ElementsAre("closed", "reward", "closed"));
    // Showing an advert uses it up, which is why each show loads one first.
    EXPECT_FALSE(Device::get().adverts->isLoaded("unit"));
}

TEST(DesktopServices, SharingAndAnUnsetLinkSaySo) {
    Playtest game;
    TestScene::open(game);
    Device::get().shareSheet->share("Subject", "Join me", [](const QString&, const QString&) {});
    game.expect("Copied");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Join me");

    Device::get().links->open("");
    game.expect("has not been set up");
    Device::get().links->open("https://example.org");
    // The list holds one link, so the unset one led to the message and was not opened.
    EXPECT_THAT(game.openedLinks, ElementsAre("https://example.org"));
}

} // namespace kivo
