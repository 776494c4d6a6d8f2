/*
 * Asks for stars, and on another occasion for a store rating. The stars are stored on the device,
 * where RateUsCheckpoint reads them to decide whether the second question comes.
 */
#include "engagement/checkpoints/ui/rating_overlays.h"

#include "core/career/game_manager.h"
#include "core/edition/app_config.h"
#include "core/saves/rando_shit_app_state_entity.h"
#include "core/saves/save_game_checkpoint.h"
#include "engagement/analytics/kivo_analytics.h"
#include "engagement/analytics/log_keys.h"
#include "platform/device/device.h"
#include "shell/start/device_state.h"

namespace kivo {

void HavingFunOverlay::load() {
    placeOnCanvas<HavingFunOverlay>("HavingFunOverlay");
}

void HavingFunOverlay::onClickStar(int stars) {
    rating = stars;
    emit changed();
    KivoAnalytics::logEvent(LogKeys::EVENT_HAVING_FUN_RATING, AnalyticsFields{{"rating", stars}});
    deviceState().rating = stars;
    SaveGameCheckpoint::yesPleaseSave = true;
    // The delay holds back only the overlay's removal; the rating is already stored.
    jobs.after(0.3, [this] { destroy(); });
}

void RateUsOverlay::load() {
    placeOnCanvas<RateUsOverlay>("RateUsOverlay", [](RateUsOverlay& overlay) {
        overlay.Initialize({}, {}, [] {
            Device::get().links->open(qs(GameManager::app->playAppStoreRateUsURI()));
            // Also sets rateUsShown, after which neither rating prompt is due again.
            payRewardForRating();
        });
    });
}

} // namespace kivo
