#pragma once

#include "shell/overlays/yes_no_overlay.h"

namespace kivo {

// The league edition's one advertisement for the management edition.
class BailcraftCrossPromotionOverlay : public kivo::YesNoOverlay {
    Q_OBJECT
    QML_NAMED_ELEMENT(BailcraftCrossPromotionOverlayBase)

public:
    static void load();
};

} // namespace kivo
