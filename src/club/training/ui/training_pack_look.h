#pragma once

#include "platform/engine/fields.h"

#include <QQmlEngine>

namespace kivo {

class TrainingItem;

// A training pack as its row and the player selection show it.
struct TrainingPackLook {
    Q_GADGET
    QML_ANONYMOUS
    KIVO_FIELD(QString, title);
    KIVO_FIELD(bool, usesBanner);
    // Empty when there is no pack.
    KIVO_FIELD(QString, packType);
    KIVO_FIELD(int, cost);
    KIVO_FIELD(bool, isUsed);

    static TrainingPackLook of(const TrainingItem& item);

    bool operator==(const TrainingPackLook&) const = default;
};

} // namespace kivo
