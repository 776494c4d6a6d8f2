/*
 * Pays rewards into a career and marks it for saving: a service reward goes to the career passed
 * in, the rating reward to the one in play.
 */
#include "engagement/checkpoints/rewards.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/money/bank.h"
#include "core/money/coin_manager.h"
#include "core/saves/rando_shit_app_state_entity.h"
#include "core/saves/save_game_checkpoint.h"

namespace kivo {

void ServiceReward::payTo(Game& game) const {
    if (isCoins) {
        game.coinManager->addCoins(amount);
    } else {
        game.bank->processInvestmentIncome(amount);
    }
    SaveGameCheckpoint::yesPleaseSave = true;
}

void payRewardForRating() {
    GameManager::bank().processOtherIncome(REWARD_FOR_RATING);
    // HavingFunCheckPoint and RateUsCheckpoint both test this flag.
    GameManager::randoShit->rateUsShown = true;
    SaveGameCheckpoint::yesPleaseSave = true;
}

} // namespace kivo
