/*
 * Drives the advert tile: timer ticks feed the allowance, a once-a-second job looks for an advert,
 * and show() publishes the result. The job ends on READY and is started again after a paid advert.
 * Ticks themselves show only COOLING_DOWN, so it is the job that notices the end of a wait.
 */
#include "engagement/adverts/ui/ads_investment.h"

#include "engagement/services/rewarded_ad_fetcher.h"
#include "shell/ticker/countdown.h"
#include "shell/ticker/forty_two_prefab.h"

#include <QPointer>

namespace kivo {
namespace {

constexpr int AVAILABILITY_RETRIES = 8;

} // namespace

void AdsInvestment::onStart() {
    RewardedAdFetcher::loadAllAds();
    FortyTwoPrefab::get().follow(*this);
    jobs.start(checkAvailability());
}

void AdsInvestment::onTimerTick(DateTime currentDateTime) {
    m_isTimerInit = true;
    m_allowance.onTrustedTime(currentDateTime);
    if (!m_allowance.isEligible()) {
        show(COOLING_DOWN);
    }
}

// Retries count down from 8 through 0, which is nine passes, so UNAVAILABLE can first appear on
// the tenth. Passes spent ineligible count too, and polling goes on after UNAVAILABLE, so a late
// advert still becomes READY.
Task<> AdsInvestment::checkAvailability() {
    for (int retries = AVAILABILITY_RETRIES;; --retries) {
        if (!m_allowance.isEligible()) {
            show(m_isTimerInit ? COOLING_DOWN : LOADING);
        } else if (RewardedAdFetcher::isAdReady(RewardedAdLocationEnum::INVESTMENTS)) {
            show(READY);
            co_return;
        } else {
            show(retries < 0 ? UNAVAILABLE : LOADING);
        }
        co_await seconds(1);
    }
}

// The callback can outlive the tile; QPointer then reads null and the body is skipped.
void AdsInvestment::onClickClaim() {
    RewardedAdFetcher::showAd(RewardedAdLocationEnum::INVESTMENTS, [tile = QPointer(this)] {
        if (tile) {
            tile->m_allowance.payForAdvert();
            tile->jobs.start(tile->checkAvailability());
        }
    });
}

void AdsInvestment::show(Availability newAvailability) {
    availability = newAvailability;
    advertsLeft = m_allowance.advertsLeft();
    timer = "Next Available in " + countdownText(m_allowance.cooldownLeft());
    emit changed();
}

} // namespace kivo
