#pragma once

#include "platform/engine/fields.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace kivo {

class Team;

// What a layout needs to show a club.
struct ClubLook {
    Q_GADGET
    QML_ANONYMOUS
    KIVO_FIELD(QString, name);
    KIVO_FIELD(QString, logo);
    KIVO_FIELD(QColor, color);

    static ClubLook of(const Team& club);

    bool operator==(const ClubLook&) const = default;
};

} // namespace kivo
