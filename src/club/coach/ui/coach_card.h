#pragma once

#include "platform/engine/fields.h"

#include <QtQml/qqmlregistration.h>

namespace kivo {

struct Coach;

// A coach as `CoachPrefab` shows him.
struct CoachCard {
    Q_GADGET
    QML_ANONYMOUS
    KIVO_FIELD(QString, name);
    KIVO_FIELD(QString, face);
    KIVO_FIELD(QString, bonus);
    KIVO_FIELD(QString, bonusIcon);
    KIVO_FIELD(QString, longDescription);
    // In coins; 0 when he is not locked.
    KIVO_FIELD(int, unlockCost);

    static CoachCard of(const Coach& coach);

    bool operator==(const CoachCard&) const = default;
};

} // namespace kivo
