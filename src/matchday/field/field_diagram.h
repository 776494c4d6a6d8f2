#pragma once

#include "platform/engine/fields.h"

#include <QColor>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace kivo {

class FieldSetup;
class Inning;

// A field as `Field` draws it.
struct FieldDiagram {
    Q_GADGET
    QML_ANONYMOUS
    // Points of the ground, already mirrored for a left-hander.
    KIVO_FIELD(QVariantList, fielders);
    KIVO_FIELD(QColor, color);
    KIVO_FIELD(QString, name);
    KIVO_FIELD(QString, description);
    KIVO_FIELD(bool, isPowerPlay);
    KIVO_FIELD(int, outsideTheCircle);
    KIVO_FIELD(int, allowedOutsideTheCircle);

    static FieldDiagram of(const FieldSetup& field, bool isLeftHanded, const Inning& inning);
    // The one that the striker faces now.
    static FieldDiagram of(const Inning& inning);

    bool breaksPowerPlayRule() const { return isPowerPlay && outsideTheCircle > allowedOutsideTheCircle; }

    bool operator==(const FieldDiagram&) const = default;
};

} // namespace kivo
