/*
 * Lists the coaches on offer with the hired one selected, and hires the selected one on Next. An
 * unlocked coach is hired at once and the screen closes; a locked one goes through a coin purchase
 * first, after which the screen stays open and shows him unlocked.
 */
#include "club/coach/ui/pick_coach_scene.h"

#include "club/coach/coach_hiring.h"
#include "core/career/game_manager.h"
#include "core/money/coin_manager.h"
#include "shell/overlays/purchase_overlays.h"

namespace kivo {

void PickCoachScene::refresh() {
    std::vector<CoachCard> cards;
    for (const Coach& coach : coach_hiring::offeredCoaches()) {
        if (coach == coach_hiring::hiredCoach()) {
            // The size before the push is the index that this coach's card is about to get.
            selectedIndex = static_cast<int>(cards.size());
        }
        cards.push_back(CoachCard::of(coach));
    }
    m_coaches.setRows(std::move(cards));
    hasCoins = GameManager::currentGame != nullptr;
    emit changed();
}

void PickCoachScene::onClickNext() {
    // The list is fetched again, so selectedIndex relies on it having the same order as the cards.
    const Coach coach = coach_hiring::offeredCoaches().at(selectedIndex);
    if (!coach.isLocked) {
        coach_hiring::hire(coach);
        onClickBack();
        return;
    }
    const auto onPaid = [this, coach] {
        coach_hiring::unlockAndHire(coach);
        refresh();
    };
    PurchaseWithCoinsOverlay::load("Unlock Coach?", "Unlock this coach for a few coins", CoinManager::UNLOCK_COACH_COST,
                                   onPaid);
}

} // namespace kivo
