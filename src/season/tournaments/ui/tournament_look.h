#pragma once

#include "platform/engine/fields.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

#include <chrono>

namespace kivo {

struct TournamentConfig;

// A kind of tournament as `TournamentHeading` shows it.
struct TournamentLook {
    Q_GADGET
    QML_ANONYMOUS
    KIVO_FIELD(QString, name);
    KIVO_FIELD(QColor, color);
    KIVO_FIELD(QString, description);
    KIVO_FIELD(QString, trophy);

    static TournamentLook of(const TournamentConfig& config);

    bool operator==(const TournamentLook&) const = default;
};

// Such as "Ends in 1d 4:0:59".
QString tournamentCountdown(const QString& verb, std::chrono::seconds left);

} // namespace kivo
