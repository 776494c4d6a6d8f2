/*
 * Opens the question that comes before a new stand, with its cost and extra capacity for display;
 * the building itself is left to yesCallback.
 */
#include "club/stadium/ui/stadium_overlay.h"

namespace kivo {

StadiumOverlay& StadiumOverlay::load(Action yesCallback, int cost, int addedCapacity) {
    return placeOnCanvas<StadiumOverlay>("StadiumOverlay", [&](StadiumOverlay& overlay) {
        overlay.Initialize("Expand Stadium", "Build another stand? A bigger ground also lifts your reputation.",
                           std::move(yesCallback));
        overlay.cost = cost;
        overlay.addedCapacity = addedCapacity;
    });
}

} // namespace kivo
