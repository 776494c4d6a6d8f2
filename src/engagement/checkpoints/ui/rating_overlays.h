#pragma once

#include "engagement/checkpoints/rewards.h"
#include "shell/overlays/alert_overlay.h"
#include "shell/overlays/yes_no_overlay.h"

namespace kivo {

// Five stars to choose from.
class HavingFunOverlay : public kivo::AlertOverlay {
    Q_OBJECT
    QML_NAMED_ELEMENT(HavingFunOverlayBase)
    KIVO_STATE(int, rating);

    static void load();

    Q_INVOKABLE void onClickStar(int stars);
};

// Yes opens the edition's store page, and pays.
class RateUsOverlay : public kivo::YesNoOverlay {
    Q_OBJECT
    QML_NAMED_ELEMENT(RateUsOverlayBase)
    KIVO_FIELD(int, reward, REWARD_FOR_RATING);

    static void load();
};

} // namespace kivo
