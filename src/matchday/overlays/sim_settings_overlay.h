#pragma once

#include "shell/overlays/alert_overlay.h"

namespace kivo {

// How matches are watched. Every change goes into the career at once.
class SimSettingsOverlay : public kivo::AlertOverlay {
    Q_OBJECT
    QML_NAMED_ELEMENT(SimSettingsOverlayBase)
    KIVO_STATE(QStringList, speedOptions);
    KIVO_STATE(int, speed);
    KIVO_STATE(QStringList, switchLabels);
    KIVO_STATE(QVariantList, switchStates);

    static void load(Action onChange);

    Q_INVOKABLE void onSelectSpeed(int option);
    Q_INVOKABLE void onClickSwitch(int index);

protected:
    void onStart() override;

private:
    void readSettings();
    void noteChange();

    Action m_onChange;
};

} // namespace kivo
