/*
 * Keeps track of the open pop-ups by searching the canvas instead of holding a list of its own.
 */
#include "shell/overlays/overlay.h"

#include "platform/engine/stage.h"

namespace kivo {

QList<Overlay*> Overlay::allOpen() {
    auto overlays = Stage::get().canvas()->findChildren<Overlay*>(Qt::FindDirectChildrenOnly);
    // A closed overlay can still be a child of the canvas, and must no longer block the back key.
    overlays.removeIf([](const Overlay* overlay) { return overlay->isDestroyed(); });
    return overlays;
}

bool Overlay::isBackKeyBlocked() {
    return std::ranges::any_of(allOpen(), [](const Overlay* overlay) { return overlay->blocksBackKey(); });
}

void Overlay::Initialize(std::string_view newTitle, std::string_view helpText) {
    if (!newTitle.empty()) {
        title = qs(newTitle);
    }
    if (!helpText.empty()) {
        overlayText = qs(helpText);
    }
}

void Overlay::closeAnd(const Action& action) {
    // A second tap finds the overlay destroyed, and its action is dropped.
    if (!isDestroyed()) {
        destroy();
        perform(action);
    }
}

} // namespace kivo
