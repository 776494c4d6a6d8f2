/*
 * Pays merchandise income into the bank after a user match, home or away, in proportion to the
 * game's current reputation.
 */
#include "core/team/merch.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/money/bank.h"

namespace kivo {

int Merch::getMerchIncome() const {
    constexpr int INCOME_PER_REPUTATION_POINT = Money::THOUSAND / 4;
    return GameManager::game().reputation() * INCOME_PER_REPUTATION_POINT;
}

void Merch::onUserMatchEnd(Scorecard& /*scorecard*/) {
    GameManager::bank().processMerchIncome(getMerchIncome());
}

} // namespace kivo
