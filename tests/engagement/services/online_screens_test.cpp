/*
 * Plays the online screens against a local server: leaderboard, friend rewards, promo codes,
 * feedback, referral, sharing and reminders. A test sets the server's replies, drives the game
 * with short scripts, and then checks the screen, the career and the requests that arrived.
 * Replies have to be in place before the screen that asks for them is opened. The fixture gives
 * each of its tests a career with known points and a known leaderboard id.
 */
#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/money/bank.h"
#include "core/money/coin_manager.h"
#include "engagement/leaderboards/ui/leaderboard_panel.h"
#include "platform/device/device.h"
#include "platform/engine/stage.h"
#include "platform/text.h"
#include "playtest/analytics_sent.h"
#include "playtest/loopback_server.h"
#include "playtest/playtest.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTcpSocket>

namespace kivo {
namespace {

// The order matters, because the result is compared with the field names as they arrived: the
// eight common ones first, then the request's own.
QStringList commonFieldsAnd(const QStringList& own) {
    return QStringList{"guid",     "app_version", "game_id",      "installer",
                       "language", "device_id",   "device_model", "device_os"} +
           own;
}

// The file is closed, and so written out, when it goes out of scope. Callers do this before they
// create the Playtest that reads the folder.
void writeSettings(const QTemporaryDir& folder, const QByteArray& settings) {
    QFile file(folder.filePath("settings.ini"));
    file.open(QIODevice::WriteOnly);
    file.write(settings);
}

// The server is declared before the game because the game's initialiser needs its address. It also
// outlives the game, since members are destroyed in reverse order.
class OnlineScreens : public testing::Test {
protected:
    static constexpr const char* WEEK_TABLE = "/get_top_scores_last_week_v2/";
    static constexpr const char* WEEK_SCORE = "/submit_score_this_week_v2/";
    static constexpr const char* UNREACHABLE = "Could not reach the server";

    OnlineScreens() {
        game.open("loans");
        GameManager::game().points = 120;
        GameManager::game().leaderboardID = "own/id";
    }

    LoopbackServer server;
    Playtest game{{.serviceUrl = server.url()}};
};

TEST_F(OnlineScreens, TheLeaderboardPlacesTheClubInOrBelowItsTable) {
    // The rows cover a full entry, a name with markup that must appear as plain text, an entry
    // without reputation and an empty object.
    server.answer(WEEK_TABLE, R"([{"id":"a","team_name":"Harbour Herons","player_name":"Ines Varo","reputation":2480},
        {"id":"b","team_name":"<b>Ridge Rams</b>","reputation":900}, {"id":"c","team_name":"Delta Owls"}, {}])");
    // A rank reply is two numbers, the club's place and the number of players: 1187 of 2500. That
    // place lies far outside the short table, so the club's row has to be added below it.
    server.answer(WEEK_SCORE, "1187 2500");
    server.answer("/get_top_scores_v2/", R"([{"id":"a","team_name":"Old Oaks","reputation":300},
        {"id":"own/id","team_name":"Bangalore Cubs","player_name":"Mr. Manager","reputation":77}])");
    server.answer("/submit_score_v2/", "2 9000");

    game.run("open leaderboard\nexpect \"Out of 2500 players\"\nexpect <b>Ridge\nexpect 1187");
    game.galleryShot("leaderboard_online");
    const auto request = server.requestsTo(WEEK_SCORE).at(0);
    EXPECT_EQ(request.fieldNames(), commonFieldsAnd({"id", "money", "player_name", "team_name", "reputation"}));
    // Skips the eight common fields, leaving those that belong to the score.
    EXPECT_EQ(request.form.sliced(8), (Form{{"id", "own/id"},
                                            {"money", "500000"},
                                            {"player_name", "Mr. Manager"},
                                            {"team_name", "Bangalore Tigers"},
                                            {"reputation", "120"}}));
    EXPECT_EQ(server.requestsTo(WEEK_TABLE).at(0).method, "GET");

    // The server still knows the club by an older name, and ranked it by its older points.
    game.run("tap \"All Time\"\nexpect \"Out of 9000 players\"\nexpect \"Old Oaks\"\nabsent Herons");
    const QQuickItem* own = sight::find("@ownEntry");
    ASSERT_NE(own, nullptr);
    const auto ownRow = own->property("row").value<LeaderboardRow>();
    // The club is in this table under its own id, so its row keeps the server's name and 77
    // points, not the career's name and 120.
    EXPECT_EQ(ownRow.title, "Bangalore Cubs");
    EXPECT_EQ(ownRow.reputation, 77);
    EXPECT_THAT(sight::textsAround("Bangalore Cubs", 4), testing::IsSupersetOf({"2", "Mr. Manager", "77"}));
    // The card above the table holds the career's own name and points.
    EXPECT_EQ(sight::texts().count("Bangalore Tigers"), 1);
    EXPECT_EQ(sight::texts().count("Mr. Manager"), 1);
    // The challenges screen shows the weekly rank with thousands separators, so 1187 turns into
    // "#1,187".
    game.run("open challenges\nexpect #1,187\nexpect \"of 2,500 players\"");
}

TEST_F(OnlineScreens, AnEmptyTableStillRanksTheClubButRankZeroShowsNoTable) {
    server.answer(WEEK_TABLE, "[]");
    server.answer(WEEK_SCORE, "5 12");
    game.run("open leaderboard\nexpect \"Out of 12 players\"\nexpect \"Bangalore Tigers\"\nexpect 5");

    // Place 0 means that the club is not ranked. This is a valid answer, so the screen must say so
    // without showing the table or the connection error.
    server.answer(WEEK_TABLE, R"([{"id":"a","team_name":"Harbour Herons"}])");
    server.answer(WEEK_SCORE, "0 12");
    game.run("open leaderboard\nwait 8.6\nexpect \"not been ranked\"\nabsent Herons");
    EXPECT_FALSE(game.shows(UNREACHABLE));
}

TEST_F(OnlineScreens, ALateReplyForTheOtherTabIsDropped) {
    // Becomes null if the socket is destroyed, so the wait below ends only while there is a live
    // connection to answer later.
    QPointer<QTcpSocket> heldBack;
    server.on(WEEK_TABLE, [&](QTcpSocket& socket) { heldBack = &socket; });
    server.answer("/get_top_scores_v2/", R"([{"team_name":"Old Oaks"}])");
    server.answer("/submit_score_v2/", "2 2");
    game.open("leaderboard");
    ASSERT_TRUE(game.waitUntil([&] { return !heldBack.isNull(); }));
    // The tab changes while the weekly request is still open. Its late reply is an empty table,
    // which would wipe out "Old Oaks" if it were still used.
    game.run("tap \"All Time\"\nwait 2");
    heldBack->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n[]");
    game.expect("Old Oaks");
}

TEST_F(OnlineScreens, ABadLeaderboardReplyShowsTheError) {
    // Three tables that can't be used (broken JSON, an object in place of an array, a number in
    // place of an entry), each with a good rank, and then three bad ranks with a good table:
    // empty, not a number, and one number only. Either half is enough to fail the whole screen.
    const std::pair<const char*, const char*> replies[] = {{R"([], "other": 1)", "1 1"},
                                                           {R"({"items": []})", "1 1"},
                                                           {"[7]", "1 1"},
                                                           {"[]", ""},
                                                           {"[]", "first 9"},
                                                           {"[]", "4"}};
    for (const auto& [table, rank] : replies) {
        server.answer(WEEK_TABLE, table);
        server.answer(WEEK_SCORE, rank);
        // The wait is longer than the time after which a request is given up, so the error has to
        // be there by its end.
        game.run("open leaderboard\nwait 8.6");
        EXPECT_TRUE(game.shows(UNREACHABLE)) << table << " and " << rank;
    }
    game.run("open challenges\nexpect \"Rank unavailable\"");
    // From here the server stays silent, so this error comes from the time limit and not from a
    // bad reply. "Try again" must then ask anew and recover.
    server.on(WEEK_SCORE, [](QTcpSocket&) {});
    game.open("leaderboard");
    game.expect(UNREACHABLE);
    game.galleryShot("leaderboard_error");
    server.answer(WEEK_SCORE, "3 9");
    game.run("tap \"Try again\"\nexpect \"Out of 9 players\"");
}

TEST_F(OnlineScreens, FriendsOpenTheirRewards) {
    // A word where a number is expected counts as a failed request.
    server.answer("/get_num_referred/", "many");
    game.open("invite_friends");
    game.expect(UNREACHABLE);
    game.galleryShot("invite_friends_error");

    server.answer("/get_num_referred/", "4");
    // Four friends open the first two tiers. The second is claimed first, to show that the tiers
    // don't depend on each other's order.
    game.run("open invite_friends\nexpect \"Friends invited: 4\"\nwait 1\ntap Claim 2\nexpect Claimed");
    game.galleryShot("invite_friends_online");
    game.tap("Claim");
    EXPECT_FALSE(game.canTap("Claim"));
    // The career began with 500,000, and the two tiers add 50,000 and 100,000.
    EXPECT_EQ(GameManager::bank().balance(), 650'000);
    // Index 1 is the second visit; the first request got the unusable reply.
    const auto request = server.requestsTo("/get_num_referred/").at(1);
    EXPECT_EQ(request.fieldNames(), commonFieldsAnd({"referrer_id"}));
    EXPECT_EQ(request.field("referrer_id"), "own/id");
}

TEST_F(OnlineScreens, EachPromoReplyHasItsEffect) {
    struct Case {
        const char* reply;
        const char* shown;
        int cash = 0;
        int coins = 0;
    };
    // Cash and coins are running totals over all rows, which is why the last row still expects the
    // 250 coins from the row before. A positive number pays coins and a negative one pays cash:
    // -7000 lifts 500,000 to 507,000. Status words must match in case, so "used" is an error.
    const Case cases[] = {{"INVALID", "Invalid Promo Code"}, {"EXPIRED", "Expired Promo Code"},
                          {"USED", "Used Promo Code"},       {"used", "Network Error!"},
                          {"250 coins", "265", 0, 250},      {"-7000  coins", "507,000", 7'000, 250}};
    game.open("investments");
    for (const auto& [reply, shown, cash, coins] : cases) {
        server.answer("/promo/", reply);
        game.tap("Promo Code");
        // Nothing has been typed yet, and an empty code can't be submitted.
        EXPECT_FALSE(game.canTap("Submit"));
        game.run("type @promo \"Six & Out\"\ntap Submit");
        game.expect(shown);
        game.dismiss();
        EXPECT_EQ(GameManager::bank().investmentIncomeThisSeason, cash) << reply;
        EXPECT_EQ(GameManager::game().coinManager->coins(), CoinManager::STARTING_COINS + coins) << reply;
    }
    const auto request = server.requestsTo("/promo/").at(0);
    EXPECT_EQ(request.fieldNames(), commonFieldsAnd({"promo"}));
    // The code must arrive whole, although & separates fields in an encoded form.
    EXPECT_EQ(request.field("promo"), "Six & Out");
}

TEST_F(OnlineScreens, FeedbackThatIsNotTakenIsReported) {
    server.answer("/feedback/", "", 503);
    game.run(
        "tap @settings\ntap \"Get in touch\"\ntype @feedback Hello\ntype @email a@b\ntap @yes\nexpect \"Network "
        "Error!\"");
    const auto request = server.requestsTo("/feedback/").at(0);
    EXPECT_EQ(request.fieldNames(), commonFieldsAnd({"feedback", "email", "type"}));
    EXPECT_EQ(request.field("type"), "main_menu_get_in_touch");
}

TEST(Referral, ADeviceNamesItsReferrerOnce) {
    LoopbackServer server;
    const QTemporaryDir folder;
    writeSettings(folder, "install_referrer = id=ABC123&utm_source=x");
    Playtest game({.dataFolder = folder.path(), .serviceUrl = server.url()});
    // The restart gives the game a second chance to send the referral. One request in total shows
    // that it didn't, even though the log reports an error for the first.
    game.run("expect \"New Game\"\nrestart\nexpect \"New Game\"");
    const auto requests = server.requestsTo("/submit_referral/");
    ASSERT_EQ(requests.size(), 1);
    // This request has no guid, the first of the common fields, so that one is cut off.
    EXPECT_EQ(requests[0].fieldNames(),
              commonFieldsAnd({"referrer_id", "referred_device_id", "referred_game_id", "version"}).sliced(1));
    EXPECT_EQ(requests[0].field("referrer_id"), "ABC123");
    EXPECT_TRUE(game.logLines.join('\n').contains("error logging referral"));
}

TEST(Sharing, EachRouteCarriesTheReferralLink) {
    const QTemporaryDir folder;
    writeSettings(folder, "website_url = https://example.org\ntwitter_share_url = https://example.com");
    Playtest game({.dataFolder = folder.path()});
    game.open("loans");
    // The slash has to be escaped. It becomes %2F in the link itself and %252F where that link is
    // in turn a parameter of another address.
    GameManager::game().leaderboardID = "a/b";
    game.run("tap @settings\ntap \"Share the game\"\ntap WhatsApp\ntap Twitter\ntap More\nexpect \"Copied to\"");

    const std::string link = "https%3A%2F%2Fexample.org%2F%3Fid%3Da%252Fb";
    ASSERT_EQ(game.openedLinks.size(), 2);
    // The dot in "send.text" stands for the question mark, which would be an operator in the
    // pattern.
    EXPECT_THAT(game.openedLinks[0].toStdString(), testing::MatchesRegex("whatsapp://send.text=[^&]+%20" + link));
    EXPECT_THAT(game.openedLinks[1].toStdString(),
                testing::MatchesRegex("https://example.com/share.text=[^&]+&url=" + link));
    EXPECT_TRUE(QGuiApplication::clipboard()->text().endsWith(" https://example.org/?id=a%2Fb"));
    EXPECT_TRUE(analyticsSentBy(game).contains(R"("event":"event_shared")"));
}

TEST(Reminders, CountFromTheLastDepartureAndGoOnReturn) {
    Playtest game;
    game.wait(0.1);
    const auto pending = [] {
        QStringList reminders;
        for (const auto& reminder : Device::get().notifications->pending()) {
            // Taken relative to the device's clock, so the expected values are plain delays in
            // seconds.
            const auto delay = reminder.fireTime - Device::get().clock();
            reminders.append(QString("%1 %2 %3").arg(reminder.channelId, reminder.intentData).arg(delay.count()));
        }
        return reminders.join(", ").toStdString();
    };
    emit qGuiApp->applicationStateChanged(Qt::ApplicationSuspended);
    game.wait(5);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_EQ(pending(), "");
    emit qGuiApp->applicationStateChanged(Qt::ApplicationSuspended);
    // One day, a day and a half, four days and eight days, counted from the second departure.
    // Reminders left from the first would appear as extra entries, and the return in between has
    // to clear them.
    EXPECT_EQ(pending(),
              "Daily Bonus daily_bonus 86400, Daily Bonus daily_bonus 129600, "
              "Inactivity inactive_2 345600, Inactivity inactive_3 691200");
    EXPECT_EQ(analyticsSentBy(game).count(R"("map","event":"event_app_launch")"), 2);
}

} // namespace

} // namespace kivo
