#pragma once

#include "platform/engine/fields.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace kivo {

struct KivoBarGraphItem {
    Q_GADGET
    KIVO_FIELD(int, value);
    // Under the bar, and above it.
    KIVO_FIELD(QString, xTitle);
    KIVO_FIELD(QString, yTitle);
};

// What `KivoBarGraphPrefab` draws.
struct BarGraph {
    Q_GADGET
    QML_ANONYMOUS
    KIVO_FIELD(QString, title);
    KIVO_FIELD(QVariantList, bars);
    // The value of a bar of full height; the highest stays a little below it.
    KIVO_FIELD(int, fullScale);

    // Only the last ten items are kept.
    static BarGraph of(const QList<KivoBarGraphItem>& items, const QString& title);

    bool operator==(const BarGraph&) const = default;
};

} // namespace kivo
