/*
 * Places the overlay on the canvas and hands it, before it starts, the action that opens the
 * management edition's store link.
 */
#include "shell/start/bailcraft_cross_promotion_overlay.h"

#include "core/edition/manager_app.h"
#include "platform/device/device.h"

namespace kivo {

void BailcraftCrossPromotionOverlay::load() {
    placeOnCanvas<BailcraftCrossPromotionOverlay>("BailcraftCrossPromotionOverlay", [](auto& overlay) {
        overlay.Initialize({}, {}, [] { Device::get().links->open(qs(ManagerApp::playStoreCrossPromotionURI())); });
    });
}

} // namespace kivo
