/*
 * Applies the user's decisions on the home ground: the next block, the ticket price and the pitch.
 * For paid work the bank is handed the change as a callback to run once the money is paid, with
 * onFailure for the other case. Unlocking the pitch takes no payment here, so whoever calls
 * unlockPitchEarly must have collected the coins.
 */
#include "club/stadium/stadium_works.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/money/bank.h"
#include "core/saves/save_game_checkpoint.h"
#include "core/team/stadium.h"
#include "engagement/analytics/kivo_analytics.h"
#include "engagement/analytics/log_keys.h"
#include "foundation/saturate.h"
#include "season/league/division.h"
#include "season/seasons/season.h"

#include <algorithm>
#include <array>

namespace kivo::stadium_works {
namespace {

// In hundreds of thousands. They are not meant to rise evenly, and the first block comes with the club.
constexpr std::array<int, Stadium::MAX_STADIUM_SIZE> BLOCK_COSTS{1, 2, 5, 10, 15, 2, 25, 35, 5, 10};
constexpr int REPUTATION_PER_BLOCK = 2;

Stadium& homeGround() {
    return *GameManager::game().stadium;
}

void unlockPitch() {
    homeGround().isPitchCustomisationUnlocked = true;
    SaveGameCheckpoint::yesPleaseSave = true;
}

} // namespace

std::optional<int> nextBlockCost() {
    const int level = homeGround().level;
    // The level counts the blocks that stand, so it is also the index of the next one: at level 1
    // the cost is 2 x 100,000 = 200,000.
    return level < Stadium::MAX_STADIUM_SIZE ? std::optional(BLOCK_COSTS.at(level) * Money::HUNDRED_THOUSAND)
                                             : std::nullopt;
}

void buyNextBlock(const Action& onSuccess, const Action& onFailure) {
    // Captures by reference, so the bank must call it before this function returns.
    const auto onPaid = [&] {
        Game& game = GameManager::game();
        SaveGameCheckpoint::yesPleaseSave = true;
        ++homeGround().level;
        KivoAnalytics::logEvent(LogKeys::EVENT_STADIUM_UPGRADE);
        game.setReputation(game.reputation() + REPUTATION_PER_BLOCK);
        // Sent after the level and the reputation have changed, so that listeners find the new
        // values.
        game.sendOnStadiumUpgraded();
        perform(onSuccess);
    };
    // value() throws once all the blocks stand, so there must be a next block.
    GameManager::bank().processStadiumUpgradeExpenditure(nextBlockCost().value(), onPaid, onFailure);
}

void changeTicketPrice(int difference) {
    int& price = homeGround().ticketPrice;
    // saturatingAdd keeps a huge difference from overflowing before the clamp can act.
    price = std::clamp(saturatingAdd(price, difference), 0, Stadium::MAX_TICKET_PRICE);
    SaveGameCheckpoint::yesPleaseSave = true;
}

void unlockPitchIfEarned() {
    if (!homeGround().isPitchCustomisationUnlocked && !GameManager::currentSeason().division->isLastDivision()) {
        unlockPitch();
    }
}

void unlockPitchEarly() {
    KivoAnalytics::logEvent(LogKeys::EVENT_SPEND_COINS, "unlock_pitch_customisation");
    unlockPitch();
}

void layPitch(const PitchConditions& pitch, const Action& onSuccess, const Action& onFailure) {
    const auto onPaid = [&] {
        SaveGameCheckpoint::yesPleaseSave = true;
        homeGround().selectedPitchConditions = pitch;
        KivoAnalytics::logEvent(LogKeys::EVENT_STADIUM_PITCH_CHANGE);
        perform(onSuccess);
    };
    GameManager::bank().processStadiumUpgradeExpenditure(PITCH_CHANGE_COST, onPaid, onFailure);
}

} // namespace kivo::stadium_works
