#pragma once

#include <string_view>

namespace kivo {

class Archive;
class Player;

// A player's contract with the user's club.
struct PlayerContract {
    static constexpr std::string_view SAVED_NAME = "PlayerContract";

    int contractCost = 0;
    int yearContractSigned = 0;
    // The last season that it covers.
    int yearContractExpiring = 0;
    bool isPlanningToRetireAtEndOfContract = false;

    bool isContractExpired() const;
    bool isContractExpiringThisSeason() const;

    // His market value for each season still to be played; 0 without a running contract.
    static int getPlayerContractValueRemaining(const Player& player);

    void savedFields(Archive& archive);
};

} // namespace kivo
