#pragma once

#include "core/career/game_state_processor.h"
#include "foundation/date_time.h"

#include <string_view>
#include <vector>

namespace kivo {

class Archive;

// The players without a club whom the user can sign.
class Market : public GameStateProcessor {
public:
    static constexpr std::string_view SAVED_NAME = "Market";
    static constexpr std::chrono::seconds REFRESH_INTERVAL{3'600};

    bool marketBuyingTipsShown = false;
    // The cheapest first.
    std::vector<std::shared_ptr<Player>> players;
    DateTime lastMarketGenerationTime;

    // Replaces the list and leaves the countdown alone.
    void refreshPlayers();
    // Whether the countdown is past its end.
    bool isDue(DateTime now) const { return now > nextRefreshTime(); }
    // Replaces the list and restarts the countdown.
    void regenerate(DateTime now);
    DateTime nextRefreshTime() const { return lastMarketGenerationTime + REFRESH_INTERVAL; }

    void removePlayer(const std::shared_ptr<Player>& player);

    // True once in a career, when a newcomer has tied his squad to long contracts.
    bool takeLongContractsTip();

    static bool isWillingToSign(const Player& player);
    static int getRequiredRepuation(const Player& player);

    void savedFields(Archive& archive);
};

} // namespace kivo
