/*
 * Creates the overlay on the canvas and fills in its title and help text from a callback.
 */
#include "engagement/assistant/ui/assistant_overlay.h"

namespace kivo {

void AssistantOverlay::load(std::string_view title, std::string_view helpText) {
    placeOnCanvas<AssistantOverlay>("AssistantOverlay",
                                    [&](AssistantOverlay& overlay) { overlay.Initialize(title, helpText); });
}

} // namespace kivo
