#pragma once

#include "platform/engine/fields.h"

#include <QtQml/qqmlregistration.h>

namespace kivo {

struct Sponsor;

// An offer or a signed deal as `SponsorDetailsPrefab` shows it. Without a name there is none.
struct SponsorDeal {
    Q_GADGET
    QML_ANONYMOUS
    KIVO_FIELD(QString, name);
    KIVO_FIELD(QString, picture);
    KIVO_FIELD(int, perGame);
    KIVO_FIELD(int, perWin);
    KIVO_FIELD(QString, seasonsLeft);

    static SponsorDeal of(const Sponsor& sponsor);

    bool operator==(const SponsorDeal&) const = default;
};

} // namespace kivo
