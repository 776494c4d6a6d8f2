/*
 * Checks the links and advert identifiers that the app builds from the host's publisher settings,
 * the current career and the debug flag. Settings are changed between calls on the same app, so
 * the answers must follow their current values.
 */
#include "core/edition/manager_app.h"
#include "core/host.h"
#include "support/test_career.h"

#include <gmock/gmock.h>

namespace kivo {
namespace {

TEST(AppConfig, TheReferralLinkCarriesTheCareersEscapedIdentifier) {
    TestCareer career;
    career.game->leaderboardID = "ab/9XYZ012";
    // Without a configured address the result is empty, even though the career has an identifier.
    EXPECT_EQ(GameManager::app->playStoreReferralURI(), "");
    career.host.publisherSettings["website_url"] = "https://example.test";
    EXPECT_EQ(GameManager::app->playStoreReferralURI(), "https://example.test/?id=ab%2F9XYZ012");
    // With no current career there is nothing to identify, and the bare address is returned.
    GameManager::currentGame.reset();
    EXPECT_EQ(GameManager::app->playStoreReferralURI(), "https://example.test");
}

TEST(AppConfig, TheCrossPromotionLinkExtendsTheStorePagesQuery) {
    RecordingHost host;
    EXPECT_EQ(ManagerApp::playStoreCrossPromotionURI(), "");
    host.publisherSettings["bailcraft_store_url"] = "https://example.test/app?id=1";
    // The store address already has a query, so the referrer is joined with an ampersand. Its own
    // separators are escaped, which keeps it a single parameter.
    EXPECT_EQ(ManagerApp::playStoreCrossPromotionURI(),
              "https://example.test/app?id=1&referrer=utm_source%3Dvantrell%26utm_medium%3Dxpromo");
}

TEST(AppConfig, DeveloperModeUsesTheTestAdvert) {
    TestCareer career;
    career.host.publisherSettings = {{"vantrell_rewarded_ad_main_menu", "live"}, {"test_rewarded_ad", "test"}};
    EXPECT_EQ(GameManager::app->getRewardedAdID(RewardedAdLocationEnum::MAIN_MENU), "live");
    GameManager::DEBUG_isDebugMode = true;
    EXPECT_EQ(GameManager::app->getRewardedAdID(RewardedAdLocationEnum::MAIN_MENU), "test");
}

} // namespace
} // namespace kivo
