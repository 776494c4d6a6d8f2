/*
 * Runs the main menu's advert card. offer() resets the card from the turns left and starts
 * awaitAdvert(), which polls once a second until an advert is ready or the checks run out.
 * Watching and closing both change the turns and return to offer(), so the card follows that
 * count.
 */
#include "engagement/adverts/ui/rewarded_video_popup.h"

#include "engagement/adverts/rewarded_video_offers.h"
#include "engagement/services/rewarded_ad_fetcher.h"

#include <QPointer>

namespace kivo {
namespace {

constexpr int MOST_ADVERT_CHECKS = 20;

} // namespace

// Any earlier poll is stopped first, so two never run on the same flags.
void RewardedVideoPopup::offer() {
    jobs.stopAll();
    isOffered = RewardedVideoOffers::turnsAvailable > 0;
    isReady = hasFailed = false;
    emit changed();
    if (isOffered) {
        jobs.start(awaitAdvert());
        RewardedAdFetcher::loadAllAds();
    }
}

Task<> RewardedVideoPopup::awaitAdvert() {
    while (!isReady && !hasFailed) {
        ++m_loadCount;
        co_await seconds(1);
        isReady = RewardedAdFetcher::isAdReady(RewardedAdLocationEnum::MAIN_MENU);
        hasFailed = !isReady && m_loadCount >= MOST_ADVERT_CHECKS;
    }
    emit changed();
}

// Payment comes before the check on the card, so the coin is paid even if the card has gone, and
// offer() then sees the reduced turns.
void RewardedVideoPopup::onClickWatch() {
    RewardedAdFetcher::showAd(RewardedAdLocationEnum::MAIN_MENU, [card = QPointer(this)] {
        payForMainMenuAdvert();
        if (card) {
            card->offer();
        }
    });
}

void RewardedVideoPopup::onClickClose() {
    RewardedVideoOffers::turnsAvailable = 0;
    offer();
}

} // namespace kivo
