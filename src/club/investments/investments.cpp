/*
 * Adds cash to the club in exchange for coins or for following a social network. Both ways end in
 * payInvestment, which books the income with the bank and requests a save. The follow flags live
 * in the game, so networkToFollow and rewardFollow share them.
 */
#include "club/investments/investments.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/money/bank.h"
#include "core/money/coin_manager.h"
#include "core/saves/rando_shit_app_state_entity.h"
#include "core/saves/save_game_checkpoint.h"
#include "engagement/analytics/kivo_analytics.h"
#include "engagement/analytics/log_keys.h"

#include <utility>

namespace kivo::investments {
namespace {

constexpr int MATCHES_BEFORE_INSTAGRAM = 5;

bool& isFollowed(SocialNetwork network) {
    // The flags stand in the order of SocialNetwork, whose value is the index; a new network needs
    // an entry here too.
    constexpr std::array FLAGS{&Game::likedTwitter, &Game::likedFacebook, &Game::likedInstagram};
    return GameManager::game().*FLAGS.at(static_cast<std::size_t>(network));
}

void payInvestment(int amount) {
    GameManager::bank().processInvestmentIncome(amount);
    SaveGameCheckpoint::yesPleaseSave = true;
}

} // namespace

void buyCash(const CashBundle& bundle, const Action& onSuccess, const Action& onFailure) {
    // Runs once the coins are taken, so cash is not paid out on failure. It refers to the
    // parameters and must not outlive this call.
    const auto onPaid = [&] {
        KivoAnalytics::logEvent(LogKeys::EVENT_SPEND_COINS, "redeem_cash");
        payInvestment(bundle.cash);
        perform(onSuccess);
    };
    GameManager::game().coinManager->processExpenditure(bundle.coins, onPaid, onFailure);
}

std::optional<SocialNetwork> networkToFollow() {
    using enum SocialNetwork;
    if (!isFollowed(TWITTER)) {
        return TWITTER;
    }
    if (!isFollowed(FACEBOOK)) {
        return FACEBOOK;
    }
    if (!isFollowed(INSTAGRAM) && GameManager::randoShit->totalMatchesPlayed >= MATCHES_BEFORE_INSTAGRAM) {
        return INSTAGRAM;
    }
    return std::nullopt;
}

void rewardFollow(SocialNetwork network) {
    // exchange sets the flag and returns its old value, so a second call for the same network pays
    // nothing.
    if (!std::exchange(isFollowed(network), true)) {
        payInvestment(FOLLOW_REWARD);
    }
}

} // namespace kivo::investments
