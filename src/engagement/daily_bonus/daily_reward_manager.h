#pragma once

#include "foundation/date_time.h"

#include <optional>
#include <string_view>

namespace kivo {

class Archive;

// Coins and a spin of the wheel, once a day for the whole device. They go to the career in play.
class DailyRewardManager {
public:
    static constexpr std::string_view SAVED_NAME = "DailyRewardManager";
    static constexpr int REWARD_COINS = 25;
    static constexpr int REWARD_SPINS = 1;

    DateTime lastRewardsClaimTime;

    // `trustedNow` is empty while the trusted clock is not synced.
    bool isEligibleToClaimDailyReward(std::optional<DateTime> trustedNow) const;
    // Does nothing unless the reward is due.
    void claim(DateTime trustedNow);

    void savedFields(Archive& archive);
};

} // namespace kivo
