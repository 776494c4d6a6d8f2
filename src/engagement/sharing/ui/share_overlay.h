#pragma once

#include "shell/overlays/alert_overlay.h"

namespace kivo {

// Sends the game's description and the career's referral link on their way.
class ShareOverlay : public kivo::NoticeOverlay {
    Q_OBJECT
    QML_NAMED_ELEMENT(ShareOverlayBase)
    KIVO_STATE(QString, shareText);

    Q_INVOKABLE void onClickWhatsApp();
    Q_INVOKABLE void onClickTwitter();
    Q_INVOKABLE void onClickGeneric();

protected:
    void onStart() override;

private:
    void shareBy(std::string_view route, Action share);

    QString m_description;
    QString m_link;
};

// What every share icon does.
struct ShareButton {
    static void onClickShare();
};

} // namespace kivo
