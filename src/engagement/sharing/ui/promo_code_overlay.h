#pragma once

#include "shell/overlays/yes_no_overlay.h"

namespace kivo {

// Yes sends the code to the web service, whose answer comes after the overlay has closed.
class PromoCodeOverlay : public kivo::YesNoOverlay {
    Q_OBJECT
    QML_NAMED_ELEMENT(PromoCodeOverlayBase)
    KIVO_STATE(QString, code);

    Q_INVOKABLE void onClickFacebook();
    Q_INVOKABLE void onClickTwitter();
    Q_INVOKABLE void onClickInstagram();

protected:
    void onStart() override;
};

// The promo code's tile on the investments screen.
class PromoCodePrefab : public kivo::ProjectBaseBehavior {
    Q_OBJECT
    QML_NAMED_ELEMENT(PromoCodePrefabBase)

public:
    Q_INVOKABLE void onClick();

protected:
    void onStart() override;
};

} // namespace kivo
