/*
 * Pays a fixed reward once 24 hours have passed since the last one. The claim repeats the
 * eligibility test itself, pays into the game in play, then stores the time and asks for a save.
 */
#include "engagement/daily_bonus/daily_reward_manager.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/money/coin_manager.h"
#include "core/saves/save_game_checkpoint.h"
#include "engagement/wheel_of_fortune/wheel_of_fortune_manager.h"
#include "foundation/archive/archive.h"

namespace kivo {

bool DailyRewardManager::isEligibleToClaimDailyReward(std::optional<DateTime> trustedNow) const {
    // An empty time fails before it is dereferenced. A gap of exactly 24 hours is enough.
    return trustedNow && *trustedNow - lastRewardsClaimTime >= std::chrono::hours(24);
}

void DailyRewardManager::claim(DateTime trustedNow) {
    if (!isEligibleToClaimDailyReward(trustedNow)) {
        return;
    }
    const Game& game = GameManager::game();
    game.coinManager->addCoins(REWARD_COINS);
    game.wheelOfFortuneManager->addAdditionalSpins(REWARD_SPINS);
    lastRewardsClaimTime = trustedNow;
    SaveGameCheckpoint::yesPleaseSave = true;
}

void DailyRewardManager::savedFields(Archive& archive) {
    archive.field("lastRewardsClaimTime", lastRewardsClaimTime);
}

} // namespace kivo
