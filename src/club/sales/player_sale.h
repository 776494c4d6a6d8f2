#pragma once

#include <array>
#include <memory>

namespace kivo {

class Player;

// A price that the user can ask of a bidding club, and the chance in percent that it is paid.
struct AskingPrice {
    int amount = 0;
    int probabilityOfAcceptance = 0;
};

// The first is the bid itself.
std::array<AskingPrice, 4> getAskingPrices(int bid);

// The club gets the amount, and he leaves.
void sellPlayer(const std::shared_ptr<Player>& player, int amount);
// True when he is sold at that price. Otherwise the talks have failed, and the bid is withdrawn.
bool negotiateSale(const std::shared_ptr<Player>& player, const AskingPrice& price);

} // namespace kivo
