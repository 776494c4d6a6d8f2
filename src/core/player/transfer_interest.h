#pragma once

#include <string>
#include <string_view>

namespace kivo {

class Archive;
class Player;

// Another club's standing offer for one of the user's players.
struct TransferInterest {
    static constexpr std::string_view SAVED_NAME = "TransferInterest";

    std::string teamInterestedSpriteName;
    std::string teamInterestedName;
    int bidAmount = 0;
    // User matches for which the offer stays open.
    int matchesLeft = 0;

    static TransferInterest getTransferInterestForPlayer(const Player& player);

    void savedFields(Archive& archive);
};

} // namespace kivo
