/*
 * Passes each reward and payment through setCoins, which notes the old balance before replacing
 * it, since the pop-up counts between the two.
 */
#include "core/money/coin_manager.h"

#include "core/host.h"
#include "foundation/archive/archive.h"
#include "foundation/saturate.h"

namespace kivo {

void CoinManager::setCoins(int coins) {
    previousBalance = m_coins;
    m_coins = coins;
    Host::get().showCoinChange();
}

void CoinManager::addCoins(int coins) {
    setCoins(saturatingAdd(m_coins, coins));
}

void CoinManager::processExpenditure(int cost, const Action& onSuccess, const Action& onFailure) {
    const int amount = magnitudeOf(cost);
    // Exactly enough coins is accepted and leaves zero.
    if (m_coins < amount) {
        perform(onFailure);
        return;
    }
    // Cannot go below zero after the test above; the pop-up is requested before onSuccess runs.
    setCoins(m_coins - amount);
    perform(onSuccess);
}

void CoinManager::savedFields(Archive& archive) {
    archive.field("_coins", m_coins);
    archive.field("previousBalance", previousBalance);
}

} // namespace kivo
