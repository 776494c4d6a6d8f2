/*
 * Offers the daily reward only when the ticker's clock says it is due, and leaves the payment to
 * the device's manager.
 */
#include "engagement/daily_bonus/ui/daily_reward_claim_overlay.h"

#include "core/exceptions.h"
#include "core/saves/rando_shit_app_state_entity.h"
#include "shell/start/device_state.h"
#include "shell/ticker/forty_two_prefab.h"

namespace kivo {

bool DailyRewardClaimOverlay::isRewardDue() {
    const FortyTwoPrefab& ticker = FortyTwoPrefab::get();
    // Until the ticker is initialised, an empty time is passed and the answer is false.
    return deviceState().dailyRewardManager.isEligibleToClaimDailyReward(
        ticker.timerInitialised ? std::optional(ticker.currentDatetime) : std::nullopt);
}

void DailyRewardClaimOverlay::load() {
    if (!isRewardDue()) {
        throw KivoShouldNotBeHereException();
    }
    placeOnCanvas<DailyRewardClaimOverlay>("DailyRewardClaimOverlay", [](DailyRewardClaimOverlay& overlay) {
        // Reads the clock at the claim, not at the opening, so the next 24 hours count from there.
        overlay.callback = [] { deviceState().dailyRewardManager.claim(FortyTwoPrefab::get().currentDatetime); };
    });
}

} // namespace kivo
