/*
 * Pays coins for watched adverts and times the wait between them. The clock is supplied through
 * onTrustedTime(), and the time of the last paid advert lives in the game, so the wait outlasts
 * one AdvertAllowance. Both kinds of payment end in payAdvertCoin(), which adds the coin and asks
 * for a save.
 */
#include "engagement/adverts/advert_rewards.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/money/coin_manager.h"
#include "core/saves/save_game_checkpoint.h"
#include "engagement/adverts/rewarded_video_offers.h"

namespace kivo {
namespace {

constexpr std::chrono::seconds ADVERT_COOLDOWN{1'791};
constexpr std::chrono::seconds DEVELOPER_ADVERT_COOLDOWN{60};

void payAdvertCoin() {
    GameManager::game().coinManager->addCoins(COINS_PER_ADVERT);
    SaveGameCheckpoint::yesPleaseSave = true;
}

} // namespace

// A tick during the wait changes only the clock, so an open run of adverts stays open.
void AdvertAllowance::onTrustedTime(DateTime now) {
    m_now = now;
    if (cooldownLeft().count() <= 0) {
        m_numContinuousAdClicks = 0;
        m_isEligible = true;
    }
}

std::chrono::seconds AdvertAllowance::cooldownLeft() const {
    const auto cooldown = GameManager::DEBUG_isDebugMode ? DEVELOPER_ADVERT_COOLDOWN : ADVERT_COOLDOWN;
    return GameManager::game().lastAdClickTime + cooldown - m_now;
}

// The count rises before the test: the first two payments give 1 < 3 and 2 < 3, the third gives 3
// < 3 and closes the allowance.
void AdvertAllowance::payForAdvert() {
    m_isEligible = ++m_numContinuousAdClicks < MOST_IN_A_ROW;
    GameManager::game().lastAdClickTime = m_now;
    payAdvertCoin();
}

void payForMainMenuAdvert() {
    --RewardedVideoOffers::turnsAvailable;
    payAdvertCoin();
}

} // namespace kivo
