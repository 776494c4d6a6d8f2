#pragma once

#include "shell/screen/project_base_behavior.h"

namespace kivo {

struct PitchOption {
    Q_GADGET
    QML_ANONYMOUS
    KIVO_FIELD(QString, name);
    KIVO_FIELD(QString, suits);
    KIVO_FIELD(QString, picture);
};

// The stadium's Pitch tab.
class StadiumPitchSelectorPrefab : public kivo::ProjectBaseBehavior {
    Q_OBJECT
    QML_NAMED_ELEMENT(StadiumPitchSelectorPrefabBase)
    // Each a `PitchOption`.
    KIVO_STATE(QVariantList, pitchConditions);
    KIVO_STATE(int, selectedIndex);
    // The pitch that is laid now.
    KIVO_STATE(int, laidIndex);
    KIVO_STATE(int, upgradeCost);
    KIVO_STATE(int, unlockCost);
    // Empty once the pitch may be chosen.
    KIVO_STATE(QString, lockedText);

    StadiumPitchSelectorPrefab();

    Q_INVOKABLE void onClickChange();
    Q_INVOKABLE void onClickUnlock();

protected:
    void onStart() override;

private:
    void draw();
};

} // namespace kivo
