/*
 * Opens the one-button pop-ups and fills them in. Both `load` functions place a layout on the
 * canvas and go through `Initialize`, which leaves the title and text to the base class and keeps
 * the callback until the button is clicked.
 */
#include "shell/overlays/alert_overlay.h"

namespace kivo {

void AlertOverlay::load(std::string_view title, std::string_view helpText, Action callback) {
    placeOnCanvas<AlertOverlay>("AlertOverlay",
                                [&](AlertOverlay& alert) { alert.Initialize(title, helpText, std::move(callback)); });
}

void AlertOverlay::Initialize(std::string_view newTitle, std::string_view helpText, Action onAcknowledge,
                              std::string_view newButtonText) {
    Overlay::Initialize(newTitle, helpText);
    callback = std::move(onAcknowledge);
    // An empty label leaves `buttonText` as it was, which is "OK" unless the layout sets another.
    if (!newButtonText.empty()) {
        buttonText = qs(newButtonText);
    }
}

void NoticeOverlay::load(std::string_view title, std::string_view helpText, Action callback,
                         std::string_view buttonText) {
    placeOnCanvas<NoticeOverlay>("NoticeOverlay", [&](NoticeOverlay& notice) {
        notice.Initialize(title, helpText, std::move(callback), buttonText);
    });
}

} // namespace kivo
