#pragma once

#include "core/money/money.h"

namespace kivo {

class Game;

// Coins or money that a reply of the web service grants.
struct ServiceReward {
    int amount = 0;
    bool isCoins = false;

    static const ServiceReward FOR_FEEDBACK;

    // Money counts as investment income. The career is marked for saving.
    void payTo(Game& game) const;
};

inline constexpr ServiceReward ServiceReward::FOR_FEEDBACK{.amount = Money::FIFTY_THOUSAND};

inline constexpr int REWARD_FOR_RATING = Money::FIFTY_THOUSAND;

// Pays the career in play; the device is never asked for a rating again.
void payRewardForRating();

} // namespace kivo
