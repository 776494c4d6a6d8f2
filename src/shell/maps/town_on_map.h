#pragma once

#include "platform/engine/fields.h"

#include <QPointF>
#include <QtQml/qqmlregistration.h>

namespace kivo {

struct Location;

// A town and the map of its country, as `CountryMap` draws them.
struct TownOnMap {
    Q_GADGET
    QML_ANONYMOUS
    KIVO_FIELD(QString, map);
    KIVO_FIELD(QString, town);
    // In fractions of the map, from its top left.
    KIVO_FIELD(QPointF, pin);

    static TownOnMap of(const Location& location);

    bool operator==(const TownOnMap&) const = default;
};

} // namespace kivo
