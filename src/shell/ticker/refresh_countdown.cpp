/*
 * Turns each tick of the trusted clock into the text of a countdown, renewing the list first if it
 * is due, so that the text already counts to the next renewal. A reload only raises the loading
 * flag, which the next tick clears.
 */
#include "shell/ticker/refresh_countdown.h"

#include "shell/ticker/countdown.h"
#include "shell/ticker/forty_two_prefab.h"

namespace kivo {

void RefreshCountdown::reload() {
    isLoading = true;
    emit changed();
}

void RefreshCountdown::onTimerTick(DateTime currentDateTime) {
    // A whole day would read as "0:0:0".
    constexpr std::chrono::seconds LONGEST_SHOWN = std::chrono::days(1) - std::chrono::seconds(1);

    m_now = currentDateTime;
    const bool isRenewed = m_regenerateIfDue(m_now);
    if (std::exchange(isLoading, false) || isRenewed) {
        m_showList();
    }
    hasFailed = false;
    timeLeft = countdownText(std::min(m_nextRefreshTime() - m_now, LONGEST_SHOWN));
    emit changed();
}

void RefreshCountdown::onTimerError() {
    hasFailed = true;
    emit changed();
}

void RefreshCountdown::start(Action showList) {
    // Must be stored before following, which may tick at once and call it.
    m_showList = std::move(showList);
    FortyTwoPrefab::get().follow(*this);
}

} // namespace kivo
