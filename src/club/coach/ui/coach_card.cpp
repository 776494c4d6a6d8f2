/*
 * Flattens a coach into the strings and the price that QML shows. Every locked coach gets the same
 * price, CoinManager::UNLOCK_COACH_COST.
 */
#include "club/coach/ui/coach_card.h"

#include "core/money/coin_manager.h"
#include "core/world/coach.h"
#include "platform/text.h"

namespace kivo {

CoachCard CoachCard::of(const Coach& coach) {
    return {.name = qs(coach.name),
            .face = qs(coach.spriteName),
            .bonus = qs(coach.bonus),
            .bonusIcon = qs(coach.bonusSpriteName),
            .longDescription = qs(coach.longDescription),
            .unlockCost = coach.isLocked ? CoinManager::UNLOCK_COACH_COST : 0};
}

} // namespace kivo
