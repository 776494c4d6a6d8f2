#pragma once

#include "foundation/action.h"

#include <string_view>

namespace kivo {

class Archive;

// The second currency, which buys shortcuts. Every change shows the coin pop-up.
class CoinManager {
public:
    static constexpr std::string_view SAVED_NAME = "CoinManager";

    static constexpr int STARTING_COINS = 15;
    static constexpr int SIGN_YOUTH_PLAYER_COST = 10;
    static constexpr int REFRESH_YOUTH_PLAYERS = 5;
    static constexpr int REFRESH_TRAINING_PACKS_NOW_COST = 5;
    static constexpr int REFRESH_MARKET_PLAYERS_NOW_COST = 5;
    static constexpr int HEAL_INJURY_COST = 3;
    static constexpr int BOOST_FITNESS_LEVEL_COST = 3;
    static constexpr int UNLOCK_PITCH_CUSTOMISATION = 20;
    static constexpr int BUY_PLAYER_COST = 20;
    static constexpr int RECONSIDER_RETIREMENT_COST = 20;
    static constexpr int UNLOCK_COACH_COST = 20;

    int coins() const { return m_coins; }
    void setCoins(int coins);
    // Pays a reward; the balance stops at its limit.
    void addCoins(int coins);

    // A cost above the balance changes nothing and runs `onFailure`. Its sign is ignored.
    void processExpenditure(int cost, const Action& onSuccess, const Action& onFailure);

    void savedFields(Archive& archive);

    // The coin pop-up counts from here.
    int previousBalance = 0;

private:
    int m_coins = STARTING_COINS;
};

} // namespace kivo
