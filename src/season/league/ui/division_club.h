#pragma once

#include "platform/engine/fields.h"

#include <QString>

namespace kivo {

class Team;

// One club as `DivisionItemPrefab` shows it.
struct DivisionClub {
    Q_GADGET
    KIVO_FIELD(QString, name);
    KIVO_FIELD(QString, logo);
    // Empty for none.
    KIVO_FIELD(QString, flag);
    KIVO_FIELD(bool, isUserTeam);

    static DivisionClub of(const Team& team, bool showsFlag);
};

} // namespace kivo
