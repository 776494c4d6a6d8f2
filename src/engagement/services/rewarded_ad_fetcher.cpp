/*
 * Loads and shows rewarded adverts through the device's advertising service. No advert state is
 * held here: each call turns the place in the game into its advert unit and passes that to the
 * service. Showing an advert hands over loadAllAds as well, so the loop from loading to watching
 * feeds itself.
 */
#include "engagement/services/rewarded_ad_fetcher.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/saves/save_game_checkpoint.h"
#include "engagement/analytics/kivo_analytics.h"
#include "engagement/analytics/log_keys.h"
#include "foundation/saturate.h"
#include "platform/device/device.h"
#include "platform/engine/per_run.h"
#include "platform/text.h"

namespace kivo {
namespace {

// The constructor does the work, so perRun starts the service by creating this object.
struct AdvertisingServiceStart {
    AdvertisingServiceStart() { Device::get().adverts->initialise(); }
};

QString advertUnitOf(RewardedAdLocationEnum location) {
    return qs(GameManager::app->getRewardedAdID(location));
}

} // namespace

void RewardedAdFetcher::initialiseService() {
    perRun<AdvertisingServiceStart>();
}

void RewardedAdFetcher::loadAllAds() {
    for (const auto location : {RewardedAdLocationEnum::INVESTMENTS, RewardedAdLocationEnum::MAIN_MENU}) {
        if (!isAdReady(location)) {
            Device::get().adverts->load(advertUnitOf(location));
        }
    }
}

bool RewardedAdFetcher::isAdReady(RewardedAdLocationEnum location) {
    return Device::get().adverts->isLoaded(advertUnitOf(location));
}

void RewardedAdFetcher::showAd(RewardedAdLocationEnum location, Action onWatchedHandler) {
    // The view is counted and a save requested before the caller's handler runs; perform lets that
    // handler be empty.
    const Action onRewardEarned = [onWatched = std::move(onWatchedHandler)] {
        KivoAnalytics::logEvent(LogKeys::EVENT_AD_REWARDED_COMPLETED);
        Game& game = GameManager::game();
        game.numAdsWatched = saturatingAdd(game.numAdsWatched, 1);
        SaveGameCheckpoint::yesPleaseSave = true;
        perform(onWatched);
    };
    // loadAllAds travels apart from the reward, so reloading does not hang on the reward being
    // earned.
    Device::get().adverts->show(advertUnitOf(location), onRewardEarned, loadAllAds);
}

} // namespace kivo
