/*
 * Fills the wicket overlay with the dismissed batter's card and the two actions.
 */
#include "matchday/overlays/wicket_overlay.h"

namespace kivo {

void WicketOverlay::load(const Batter& dismissed, const Action& goOn, const Action& changeBattingOrder) {
    placeOnCanvas<WicketOverlay>("WicketOverlay", [&](WicketOverlay& overlay) {
        overlay.Initialize("Wicket!", {}, goOn, changeBattingOrder, "Continue", "Batting Order");
        overlay.batter = BatterCard::of(dismissed);
        // An empty action means there is no order to change, as when the other team bats.
        overlay.offersBattingOrder = changeBattingOrder != nullptr;
    });
}

} // namespace kivo
