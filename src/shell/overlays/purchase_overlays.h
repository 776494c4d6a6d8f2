#pragma once

#include "shell/overlays/yes_no_overlay.h"

namespace kivo {

// Asks before cash is spent. The caller charges the bank in `yesCallback`.
class PurchaseWithCashOverlay : public kivo::YesNoOverlay {
    Q_OBJECT
    QML_NAMED_ELEMENT(PurchaseWithCashOverlayBase)
    KIVO_STATE(int, cost);

    static PurchaseWithCashOverlay& load(std::string_view title, std::string_view description, int cost,
                                         Action yesCallback, Action noCallback = {});
};

// Asks before coins are spent, and takes them. With too few it opens the not-enough-coins question instead.
class PurchaseWithCoinsOverlay : public kivo::YesNoOverlay {
    Q_OBJECT
    QML_NAMED_ELEMENT(PurchaseWithCoinsOverlayBase)
    KIVO_STATE(int, coins);

    static PurchaseWithCoinsOverlay& load(std::string_view title, std::string_view description, int coins,
                                          Action onSuccessCallback);
};

} // namespace kivo
