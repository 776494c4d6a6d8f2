#pragma once

#include "core/edition/app_config.h"
#include "foundation/action.h"

namespace kivo {

// Keeps one advert loaded for each place that offers them. The advertising service holds the adverts themselves.
class RewardedAdFetcher {
public:
    // Once a run, without waiting for it.
    static void initialiseService();
    // Asks for each advert that is not loaded. One that fails to load is not asked for again until the next call.
    static void loadAllAds();
    static bool isAdReady(RewardedAdLocationEnum location);
    // The handler does not run if the advert is closed early.
    static void showAd(RewardedAdLocationEnum location, Action onWatchedHandler);
};

} // namespace kivo
