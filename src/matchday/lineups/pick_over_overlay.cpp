/*
 * Offers the overs of a plan for one bowler and reports the chosen over through the caller's
 * callback.
 */
#include "matchday/lineups/pick_over_overlay.h"

#include "core/player/player.h"

namespace kivo {

void PickOverOverlay::load(const Player& bowler, const QStringList& plan, int firstOverAllowed, OnPicked onPicked) {
    placeOnCanvas<PickOverOverlay>("PickOverOverlay", [&](PickOverOverlay& overlay) {
        overlay.Initialize("Pick an Over", "for " + bowler.name(), {}, "Cancel");
        overlay.plan = plan;
        overlay.firstOverAllowed = firstOverAllowed;
        overlay.m_onPicked = std::move(onPicked);
    });
}

void PickOverOverlay::onSelectOver(int over) {
    // The over is captured by value, so it does not depend on this call still running.
    closeAnd([this, over] { m_onPicked(over); });
}

} // namespace kivo
