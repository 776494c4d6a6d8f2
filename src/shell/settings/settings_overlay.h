#pragma once

#include "shell/overlays/alert_overlay.h"

namespace kivo {

// The sound switch, the version, and the ways to reach the developers.
class SettingsOverlay : public kivo::NoticeOverlay {
    Q_OBJECT
    QML_NAMED_ELEMENT(SettingsOverlayBase)
    KIVO_STATE(bool, isSoundOn);
    KIVO_STATE(QString, version);

    Q_INVOKABLE void onSoundClicked();
    Q_INVOKABLE void onClickGetInTouch();
    Q_INVOKABLE void onClickShare();
    Q_INVOKABLE void onClickFacebook();
    Q_INVOKABLE void onClickTwitter();

protected:
    void onStart() override { updateUX(); }

private:
    void updateUX();
};

// The gear that opens the settings.
class SettingsPrefab : public kivo::ProjectBaseBehavior {
    Q_OBJECT
    QML_NAMED_ELEMENT(SettingsPrefabBase)

public:
    Q_INVOKABLE void onClick();
};

} // namespace kivo
