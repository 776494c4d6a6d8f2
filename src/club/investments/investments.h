#pragma once

#include "core/money/money.h"
#include "foundation/action.h"

#include <array>
#include <optional>

namespace kivo {

struct CashBundle {
    int coins;
    int cash;
};

enum class SocialNetwork { TWITTER, FACEBOOK, INSTAGRAM };

// The ways to top up the club's cash: for coins, and for following the game.
namespace investments {

inline constexpr auto CASH_BUNDLES =
    std::to_array<CashBundle>({{10, 30'000}, {25, 100'000}, {50, 250'000}, {100, 600'000}});
inline constexpr int FOLLOW_REWARD = Money::TWENTY_FIVE_THOUSAND;

void buyCash(const CashBundle& bundle, const Action& onSuccess, const Action& onFailure);

// The next that this career is asked to follow, if there is one.
std::optional<SocialNetwork> networkToFollow();
// Pays once a career for each network.
void rewardFollow(SocialNetwork network);

} // namespace investments
} // namespace kivo
