/*
 * Declares the overlay that reports a wicket and lets the user go on or, where the caller allows
 * it, change the batting order.
 */
#pragma once

#include "matchday/cards/match_cards.h"
#include "shell/overlays/yes_no_overlay.h"

namespace kivo {

class WicketOverlay : public kivo::YesNoOverlay {
    Q_OBJECT
    QML_NAMED_ELEMENT(WicketOverlayBase)
    KIVO_STATE(kivo::BatterCard, batter);
    // Follows from whether load was given an action for it.
    KIVO_STATE(bool, offersBattingOrder);

    // Without `changeBattingOrder` it has no button for that.
    static void load(const Batter& dismissed, const Action& goOn, const Action& changeBattingOrder);

protected:
    bool shouldLogOverlayClick() const override { return false; }
};

} // namespace kivo
