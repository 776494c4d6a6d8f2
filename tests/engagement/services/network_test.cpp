/*
 * Runs the game's web requests against a local server that can answer properly, badly or not at
 * all. Requests run as jobs while the playtest moves time on, and their callbacks leave results in
 * local variables for the checks. Remote settings and analytics are tested here too: settings by
 * rewriting the settings file, analytics by reading back what was sent.
 */
#include "engagement/services/network.h"

#include "core/career/game_manager.h"
#include "engagement/analytics/kivo_analytics.h"
#include "engagement/services/remote_settings_manager.h"
#include "playtest/analytics_sent.h"
#include "playtest/loopback_server.h"
#include "playtest/playtest.h"
#include "shell/test_scene.h"

#include <QFile>
#include <QTcpSocket>
#include <gmock/gmock.h>

namespace kivo {
namespace {

using testing::ElementsAre;

// The reply gives no Content-Length, and each write that goes out queues another 300,000 digits,
// so the client can't wait for the end and has to give up by itself. The socket is also the
// connection's context, which ends the writing when the socket is destroyed.
void sendWithoutEnd(QTcpSocket& socket) {
    socket.write("HTTP/1.1 200 OK\r\n\r\n" + QByteArray(300'000, '1'));
    QObject::connect(&socket, &QTcpSocket::bytesWritten, &socket,
                     [&socket] { socket.write(QByteArray(300'000, '1')); });
}

// Promises 50 bytes, sends two and hangs up. The two digits would parse as a number, so the test
// shows that a partial body isn't taken for a reply.
void cutOff(QTcpSocket& socket) {
    socket.write("HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\n12");
    socket.disconnectFromHost();
}

} // namespace

TEST(Network, EveryBadReplyEndsInTheFailureAction) {
    LoopbackServer server;
    server.answer("/error", "7", 500);
    server.answer("/words", "seven");
    // The request is accepted and left without an answer, so only a time limit can end it.
    server.on("/silent", [](QTcpSocket&) {});
    server.on("/cut", cutOff);
    server.on("/endless", sendWithoutEnd);
    server.on("/garbage", [](QTcpSocket& socket) { socket.write("not HTTP at all\r\n\r\n"); });
    const std::map<QString, QString> results{
        {LoopbackServer::deadUrl(), "ConnectionError"},    {server.url() + "/error", "ProtocolError"},
        {server.url() + "/words", "DataProcessingError"},  {server.url() + "/silent", "ConnectionError"},
        {server.url() + "/cut", "ConnectionError"},        {server.url() + "/garbage", "ConnectionError"},
        {server.url() + "/endless", "DataProcessingError"}};

    Playtest game;
    const TestScene& scene = TestScene::open(game);
    Jobs jobs;
    std::size_t failures = 0;
    for (const auto& [url, result] : results) {
        jobs.start(Network::processWebGetRequest(url, url.toStdString(), Network::parseInt, [&] { ++failures; }));
    }
    // All requests are still under way, and the scene has to react to a tap meanwhile.
    game.tap("All Time");
    EXPECT_THAT(scene.reports, ElementsAre("tab 1"));
    // At 7.5 seconds at least one request is still waiting; by 8.1 seconds every one has failed.
    // The time limit lies between the two, and changing it means changing these waits.
    game.wait(7.5);
    EXPECT_LT(failures, results.size());
    game.wait(0.6);
    EXPECT_EQ(failures, results.size());

    const QString analytics = analyticsSentBy(game);
    for (const auto& [url, result] : results) {
        const QString line = QString(R"("event":"error_network","type":"%1","type2":"%2")").arg(result, url);
        EXPECT_TRUE(analytics.contains(line)) << line.toStdString();
    }
}

TEST(Network, APostCarriesTheCommonFormAndAnyText) {
    LoopbackServer server;
    server.answer("/feedback/", "thanks");
    Playtest game({.serviceUrl = server.url() + '/'});
    EXPECT_EQ(Network::getNewForm().first().first, "app_version");

    TestScene::open(game);
    Jobs jobs;
    QString reply;
    // The text holds the characters that form encoding itself uses (+, &, =, %), a space and a
    // non-ASCII sign. Comparing the whole form below shows that they survive the trip.
    const Form form = Network::getNewForm() + Form{{"feedback", "a+b & c=৳ 100%"}};
    jobs.start(Network::processWebPostRequest(RemoteSettingsManager::get().feedbackURI, "feedback", form,
                                              [&](const QString& text) { reply = text; }, {}));
    ASSERT_TRUE(game.waitUntil([&] { return reply == "thanks"; }));
    const auto request = server.requestsTo("/feedback/").at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.form, form);
    EXPECT_THAT(request.fieldNames(), ElementsAre("guid", "app_version", "game_id", "installer", "language",
                                                  "device_id", "device_model", "device_os", "feedback"));
}

TEST(Network, TheTimeComesFromTheHeaderOrFromABodyOf64Bits) {
    LoopbackServer server;
    // This is the first second of 2100. It is above 2,147,483,647, so a signed 32-bit number could
    // not hold it.
    server.answer("/timestamp/", "4102444800");
    Playtest game({.serviceUrl = server.url()});
    for (const auto& [fromHeader, expected] :
         {std::pair{true, dateOf(2026, 3, 2) + std::chrono::hours(12)}, {false, dateOf(2100, 1, 1)}}) {
        GameManager::useGoogleTimestamp = fromHeader;
        Jobs jobs;
        DateTime time;
        jobs.start(Network::getTimestamp([&](DateTime received) { time = received; }, {}));
        game.waitUntil([&] { return !jobs.isBusy(); });
        EXPECT_EQ(time, expected);
    }
}

TEST(RemoteSettings, AKeyThatAnUpdateLacksGoesBackToItsDefault) {
    Playtest game;
    // Each call replaces the whole file, so a key from the call before is gone unless it is
    // written again.
    const auto update = [&](const char* section) {
        QFile file(game.dataFolder() + "/settings.ini");
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray("[remote]\n") + section);
        file.close();
        RemoteSettingsManager::forceRemoteSettingsUpdate();
    };
    update("feedback_uri = https://example.org/f");
    EXPECT_EQ(RemoteSettingsManager::get().feedbackURI, "https://example.org/f");
    update("promo_uri = https://example.org/p");
    EXPECT_EQ(RemoteSettingsManager::get().promoURI, "https://example.org/p");
    // The second update has only promo_uri, so feedbackURI must equal that of a newly made manager
    // and not the address from the first update.
    EXPECT_EQ(RemoteSettingsManager::get().feedbackURI, RemoteSettingsManager().feedbackURI);
}

TEST(Analytics, EachServiceGetsTheEventInItsOwnForm) {
    Playtest game;
    // Logged before a scene is opened, which is why the expected scene name is "splash". The
    // boolean stays true in the "map" form and becomes the text "True" in the "typed" form.
    KivoAnalytics::logClick("Overlay", "YesNoOverlay", true);
    KivoAnalytics::logError("network", "ProtocolError");
    TestScene::open(game);
    const QString analytics = analyticsSentBy(game);
    for (
        const char* part : {
            R"("map","event":"click_overlay","type":"YesNoOverlay","type2":true,"scene_name":"splash"})",
            R"("typed","event":"click_overlay","type":"YesNoOverlay","type2":"True","scene_name":"splash","screen_res")",
            R"("map","event":"error_network","type":"ProtocolError"})",
            R"("typed","user_property":"screen_res")",
        }) {
        EXPECT_TRUE(analytics.contains(part)) << part;
    }
}

TEST(Analytics, TheEventsStillWaitingAreSentAsTheGameCloses) {
    Playtest game;
    KivoAnalytics::logEvent("first_before_closing");
    game.wait(1);
    KivoAnalytics::logEvent("last_before_closing");
    // The last event is logged right before the restart with no wait, so closing the game has to
    // send it.
    game.restart();
    const QString analytics = analyticsSentBy(game);
    const qsizetype first = analytics.indexOf(R"("map","event":"event_first_before_closing")");
    EXPECT_NE(first, -1);
    EXPECT_GT(analytics.indexOf(R"("map","event":"event_last_before_closing")"), first);
    // Two events in two forms each make four; more would mean that the restart sent something
    // twice.
    EXPECT_EQ(analytics.count("before_closing"), 4);
}

} // namespace kivo
