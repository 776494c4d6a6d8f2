#pragma once

#include "platform/engine/fields.h"

#include <QColor>
#include <QQmlEngine>

namespace kivo {

// The level of the training facility or the youth academy, as `FacilityPanel` shows it.
struct FacilityStatus {
    Q_GADGET
    QML_ANONYMOUS
    KIVO_FIELD(int, level);
    KIVO_FIELD(QString, levelDesc);
    KIVO_FIELD(int, potential);
    KIVO_FIELD(QColor, potentialColor);
    KIVO_FIELD(bool, canExpand);

    static FacilityStatus of(int level);

    bool operator==(const FacilityStatus&) const = default;
};

} // namespace kivo
