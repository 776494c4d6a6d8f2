/*
 * Turns publisher settings into the links and advert ids of the running edition. The store link
 * and the live advert ids have keys that start with settingsPrefix(), such as
 * "vantrell_store_url", while the website and the test advert share one key across editions.
 */
#include "core/edition/app_config.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/exceptions.h"
#include "core/host.h"

#include <fmt/format.h>

#include <cctype>

namespace kivo {
namespace {

// Works byte by byte: "a b" becomes "a%20b", and a multi-byte character becomes one %XX group per
// byte.
std::string escapedForUrl(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        // isalnum is undefined for negative values, which a plain char can hold.
        const auto byte = static_cast<unsigned char>(character);
        escaped += std::isalnum(byte) != 0 ? std::string(1, character) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

} // namespace

std::string AppConfig::playStoreReferralURI() const {
    std::string website = Host::get().publisherSetting("website_url");
    // Without a career there is no leaderboard id to add, so the plain website is returned.
    if (website.empty() || !GameManager::currentGame) {
        return website;
    }
    // Avoids a double slash when "/?id=" is appended.
    if (website.ends_with('/')) {
        website.pop_back();
    }
    return website + "/?id=" + escapedForUrl(GameManager::currentGame->leaderboardID);
}

std::string AppConfig::playAppStoreRateUsURI() const {
    return Host::get().publisherSetting(settingsPrefix() + "_store_url");
}

std::string AppConfig::getRewardedAdID(RewardedAdLocationEnum location) const {
    if (GameManager::DEBUG_isDebugMode) {
        return Host::get().publisherSetting("test_rewarded_ad");
    }
    switch (location) {
    case RewardedAdLocationEnum::INVESTMENTS:
        return Host::get().publisherSetting(settingsPrefix() + "_rewarded_ad_investments");
    case RewardedAdLocationEnum::MAIN_MENU:
        return Host::get().publisherSetting(settingsPrefix() + "_rewarded_ad_main_menu");
    }
    // Reached only by a value outside the enumeration's two names.
    throw KivoShouldNotBeHereException();
}

} // namespace kivo
