/*
 * Shows the streak of daily bonuses and claims the one that is due. The overlay follows the shared
 * ticker from the start, and each tick copies the manager's state into the properties that the
 * view reads. The tile follows the same ticker, but only to show whether a bonus waits.
 */
#include "engagement/daily_bonus/ui/daily_bonus_overlay.h"

#include "core/career/game.h"
#include "engagement/analytics/kivo_analytics.h"
#include "engagement/analytics/log_keys.h"
#include "engagement/daily_bonus/daily_bonus_manager.h"
#include "platform/engine/list_model.h"
#include "shell/displays/change_popups.h"
#include "shell/ticker/countdown.h"
#include "shell/ticker/forty_two_prefab.h"

namespace kivo {

void DailyBonusOverlay::load() {
    placeOnCanvas<DailyBonusOverlay>("DailyBonusOverlay");
}

void DailyBonusOverlay::onStart() {
    amounts = toVariantList(DailyBonusManager::DAY_AMOUNTS);
    FortyTwoPrefab::get().follow(*this);
}

void DailyBonusOverlay::onTimerTick(DateTime currentDateTime) {
    DailyBonusManager& bonus = *game().dailyBonusManager;
    m_currentDatetime = currentDateTime;
    // Has to run before currentDay is read below, or a broken streak would still show its old day.
    bonus.restartStreakIfBroken(currentDateTime);

    // A whole day would read as "0:0:0".
    const auto left =
        std::min(bonus.nextClaimTime() - currentDateTime, DailyBonusManager::INTERVAL - std::chrono::seconds(1));
    isLoading = hasFailed = false;
    currentDay = bonus.currentDay;
    eligibleToClaim = bonus.isEligibleToClaim(currentDateTime);
    // Once the bonus is due, the time left is zero or negative, so it is put into words only
    // before that.
    timer = eligibleToClaim ? "Come back every day to claim great rewards!"
                            : "Next reward available in " + countdownText(left);
    emit changed();
}

void DailyBonusOverlay::onTimerError() {
    hasFailed = true;
    emit changed();
}

void DailyBonusOverlay::onClickClaim() {
    if (game().dailyBonusManager->claim(m_currentDatetime)) {
        BankBalanceChangePrefab::load(0.5);
        // The manager has moved on, but the currentDay property still holds the day just paid:
        // claiming index 0 logs "Day: 1". The refresh below has to stay after this.
        KivoAnalytics::logClick(LogKeys::CLICK_INVESTMENTS, "daily_bonus", "Day: " + std::to_string(currentDay + 1));
        onTimerTick(m_currentDatetime);
    }
}

void DailyBonusInvestment::onStart() {
    FortyTwoPrefab::get().follow(*this);
}

void DailyBonusInvestment::onTimerTick(DateTime currentDateTime) {
    isBonusWaiting = game().dailyBonusManager->isEligibleToClaim(currentDateTime);
    emit changed();
}

} // namespace kivo
