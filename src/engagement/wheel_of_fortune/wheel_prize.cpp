/*
 * Holds the wheel's table of prizes and pays them into the current career. The overlay looks a
 * segment up with at and then calls award on the entry. Cash, coins and spins are paid on the
 * spot, while a training pack is returned for the overlay to offer to a player.
 */
#include "engagement/wheel_of_fortune/wheel_prize.h"

#include "club/training/training.h"
#include "club/training/training_packs.h"
#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/exceptions.h"
#include "core/money/bank.h"
#include "core/money/coin_manager.h"
#include "core/saves/save_game_checkpoint.h"
#include "engagement/wheel_of_fortune/wheel_of_fortune_manager.h"

#include <array>

namespace kivo {
namespace {

constexpr WheelPrize TRAINING_PACK_PRIZE{.detail = "You have won a training pack", .isTrainingPack = true};
constexpr WheelPrize SMALL_CASH_PRIZE{.detail = "You have won 10k in cash", .cash = 10'000};

// The position in this list is the segment number, so moving an entry moves its prize on the
// wheel. The compiler rejects a thirteenth entry, but would fill a missing one with the defaults:
// "Congrats!" and no prize.
constexpr std::array<WheelPrize, WheelPrize::SEGMENTS> WHEEL_PRIZES{{
    {.title = "Jackpot!", .detail = "You have won 100k cash & 20 coins! Woohoo!", .cash = 100'000, .coins = 20},
    {.title = "On No!", .detail = "You were unlucky there. Another go?"},
    {.detail = "You have won 3 more spins", .spins = 3},
    {.detail = "You have won 30k in cash", .cash = 30'000},
    TRAINING_PACK_PRIZE,
    {.detail = "You have won 20 coins", .coins = 20},
    SMALL_CASH_PRIZE,
    {.detail = "You have won 10 coins", .coins = 10},
    {.detail = "You have won 50k in cash", .cash = 50'000},
    TRAINING_PACK_PRIZE,
    {.detail = "You have won 30 coins", .coins = 30},
    SMALL_CASH_PRIZE,
}};

} // namespace

const WheelPrize& WheelPrize::at(int segment) {
    // The array's own indexing has no bounds check.
    if (segment < 0 || segment >= SEGMENTS) {
        throw KivoShouldNotBeHereException();
    }
    return WHEEL_PRIZES[segment];
}

std::shared_ptr<TrainingItem> WheelPrize::award() const {
    const Game& game = GameManager::game();
    if (isTrainingPack) {
        auto pack =
            std::make_shared<PlayerAttributeTrainingItem>(PlayerAttribute::getRandomAttributePositiveAttribute());
        // The career keeps the same object that the caller receives, so the pack stays with the
        // club even if no player can take it now.
        game.training->keepUntilApplied(pack);
        return pack;
    }
    // These are separate tests because one prize may pay several ways: the jackpot gives 100,000
    // cash and then 20 coins.
    if (cash > 0) {
        game.bank->processInvestmentIncome(cash);
    }
    if (coins > 0) {
        game.coinManager->addCoins(coins);
    }
    if (spins > 0) {
        game.wheelOfFortuneManager->addAdditionalSpins(spins);
    }
    SaveGameCheckpoint::yesPleaseSave = true;
    // Null tells the overlay that there is no pack to offer.
    return nullptr;
}

} // namespace kivo
