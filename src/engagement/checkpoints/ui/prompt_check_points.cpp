/*
 * Tells when each prompt is due and shows it. Most steps compare match counts, balance and flags,
 * and set a flag when performed that holds the prompt back next time. Where the flag lives sets
 * how long it holds: in checkpointManager for a season, on the game for a career, in deviceState()
 * for the device. Random events and the daily reward ask their own classes instead.
 */
#include "engagement/checkpoints/ui/prompt_check_points.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/saves/rando_shit_app_state_entity.h"
#include "core/saves/save_game_checkpoint.h"
#include "engagement/assistant/assistant.h"
#include "engagement/assistant/ui/assistant_overlay.h"
#include "engagement/checkpoints/checkpoint_manager.h"
#include "engagement/checkpoints/ui/feedback_overlays.h"
#include "engagement/checkpoints/ui/rating_overlays.h"
#include "engagement/daily_bonus/ui/daily_reward_claim_overlay.h"
#include "engagement/random_events/random_event_manager.h"
#include "engagement/random_events/ui/random_event_overlays.h"
#include "engagement/services/asking_career.h"
#include "season/seasons/season.h"
#include "shell/navigation/navigation.h"
#include "shell/overlays/overlay_strings.h"
#include "shell/start/device_state.h"

namespace kivo {

bool HavingFunCheckPoint::isEligible() {
    RandoShitAppStateEntity& device = deviceState();
    // A device already paid for a store rating skips this question. The match count must be
    // exactly 1, so a device at 2 is no longer asked.
    device.havingFunShown |= device.rateUsShown;
    return !device.havingFunShown && device.totalMatchesPlayed == 1;
}

void HavingFunCheckPoint::performCheckpoint() {
    HavingFunOverlay::load();
    deviceState().havingFunShown = true;
}

bool RateUsCheckpoint::isEligible() {
    const Game& game = GameManager::game();
    // The rating comes from the stars given in HavingFunOverlay: 4 passes, 3 does not. With round
    // 5 next any balance will do; in other rounds it must be below Money::HUNDRED_THOUSAND.
    return !game.checkpointManager->rateUsShownThisSeason && !deviceState().rateUsShown && deviceState().rating > 3 &&
           (game.bankBalance() < Money::HUNDRED_THOUSAND || game.currentSeason()->nextRoundNumber() == 5);
}

void RateUsCheckpoint::performCheckpoint() {
    RateUsOverlay::load();
    GameManager::game().checkpointManager->rateUsShownThisSeason = true;
}

bool RandomEventCheckPoint::isEligible() {
    return RandomEventManager::isEventDue();
}

void RandomEventCheckPoint::performCheckpoint() {
    // With no event nothing is shown, but the pass ends all the same, as this step is not
    // stackable.
    if (const auto event = RandomEventManager::generateRandomEvent()) {
        RandomEventOverlay::load(*event);
    }
}

bool RequestFeedbackCheckPoint::isEligible() {
    const Game& game = GameManager::game();
    return !game.requestFeedbackShown && deviceState().totalMatchesPlayed >= 5 &&
           game.bankBalance() <= Money::TWO_HUNDRED_THOUSAND;
}

void RequestFeedbackCheckPoint::performCheckpoint() {
    // asker is made when the form opens, not when the answer arrives.
    RequestFeedbackOverlay::load([asker = AskingCareer()] { asker.reward(ServiceReward::FOR_FEEDBACK, 0.5); }, {},
                                 ServiceReward::FOR_FEEDBACK.amount);
    // Set whether or not the player answers, so a refusal also uses up the career's one request.
    GameManager::game().requestFeedbackShown = true;
    SaveGameCheckpoint::yesPleaseSave = true;
}

bool DailyRewardCheckpoint::isEligible() {
    return DailyRewardClaimOverlay::isRewardDue();
}

void DailyRewardCheckpoint::performCheckpoint() {
    DailyRewardClaimOverlay::load();
    SaveGameCheckpoint::yesPleaseSave = true;
}

bool LowOnCashCheckPoint::isEligible() {
    const Game& game = GameManager::game();
    return game.bankBalance() <= Money::FIFTY_THOUSAND && !game.checkpointManager->lowOnCashCheckpointShownThisSeason;
}

void LowOnCashCheckPoint::performCheckpoint() {
    using namespace OverlayStrings;
    GameManager::game().checkpointManager->lowOnCashCheckpointShownThisSeason = true;
    YesNoOverlay::load(LOW_ON_CASH_TITLE, LOW_ON_CASH_DESCRIPTION, Navigation::loadInvestmentsAdditive, {},
                       LOW_ON_CASH_BUTTON_YES, LOW_ON_CASH_BUTTON_NO);
}

bool EyeOnCashCheckPoint::isEligible() {
    // From 5 to 8 matches RequestFeedbackCheckPoint can be due at the same balance. It stands
    // earlier in the list, so this warning then has to wait for a later visit.
    return !deviceState().eyeOnCashCheckpointShown && deviceState().totalMatchesPlayed <= 8 &&
           GameManager::game().bankBalance() <= Money::TWO_HUNDRED_THOUSAND;
}

void EyeOnCashCheckPoint::performCheckpoint() {
    deviceState().eyeOnCashCheckpointShown = true;
    AssistantOverlay::load({}, Assistant::EYE_ON_CASH_HELP_TEXT);
}

} // namespace kivo
