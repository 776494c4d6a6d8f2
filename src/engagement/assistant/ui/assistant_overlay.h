#pragma once

#include "shell/overlays/alert_overlay.h"

namespace kivo {

// The head coach explains something.
class AssistantOverlay : public kivo::AlertOverlay {
    Q_OBJECT
    QML_NAMED_ELEMENT(AssistantOverlayBase)

public:
    static void load(std::string_view title, std::string_view helpText);
};

} // namespace kivo
