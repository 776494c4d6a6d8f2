#pragma once

#include "engagement/daily_bonus/daily_reward_manager.h"

#include <string>

namespace kivo {

// The state of the device, which both careers share.
class RandoShitAppStateEntity {
public:
    static constexpr std::string_view SAVED_NAME = "RandoShitAppStateEntity";
    static constexpr std::string_view DEFAULT_MANAGER_NAME = "Mr. Manager";

    bool eyeOnCashCheckpointShown = false;
    bool havingFunShown = false;
    // Stars from 1 to 5; 0 until the user has rated the game.
    int rating = 0;
    bool rateUsShown = false;
    bool referrerLogged = false;
    DailyRewardManager dailyRewardManager;
    std::string playerEmail;
    std::string playerName{DEFAULT_MANAGER_NAME};
    int totalMatchesPlayed = 0;
    bool isBailcraftCrossPromoShown = false;

    void savedFields(Archive& archive);
};

} // namespace kivo
