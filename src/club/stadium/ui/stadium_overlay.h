#pragma once

#include "shell/overlays/yes_no_overlay.h"

namespace kivo {

// Asks before a block is built.
class StadiumOverlay : public kivo::YesNoOverlay {
    Q_OBJECT
    QML_NAMED_ELEMENT(StadiumOverlayBase)
    KIVO_STATE(int, cost);
    KIVO_STATE(int, addedCapacity);

    static StadiumOverlay& load(Action yesCallback, int cost, int addedCapacity);
};

} // namespace kivo
