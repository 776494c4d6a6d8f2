#pragma once

#include "engagement/daily_bonus/daily_reward_manager.h"
#include "shell/overlays/alert_overlay.h"

namespace kivo {

// Its one button claims the day's coins and spin.
class DailyRewardClaimOverlay : public kivo::AlertOverlay {
    Q_OBJECT
    QML_NAMED_ELEMENT(DailyRewardClaimOverlayBase)
    KIVO_FIELD(int, coins, DailyRewardManager::REWARD_COINS);
    KIVO_FIELD(int, spins, DailyRewardManager::REWARD_SPINS);

    static bool isRewardDue();
    // Throws unless the reward is due.
    static void load();
};

} // namespace kivo
