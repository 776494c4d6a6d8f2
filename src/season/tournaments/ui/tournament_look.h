/*
 * Carries a reward, or a kind of tournament, to QML as a value. Each look is filled by its own of
 * function from the game's data and keeps no link to it, so a later change there shows only once a
 * new look is made.
 */
#pragma once

#include "platform/engine/fields.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace kivo {

struct TournamentConfig;
struct TournamentReward;

// A reward as `TournamentRewardPrefab` shows it.
struct TournamentRewardLook {
    Q_GADGET
    QML_ANONYMOUS
    KIVO_FIELD(int, money);
    KIVO_FIELD(int, coins);
    KIVO_FIELD(int, points);

    static TournamentRewardLook of(const TournamentReward& reward);

    bool operator==(const TournamentRewardLook&) const = default;
};

// A kind of tournament as `TournamentHeading` shows it.
struct TournamentLook {
    Q_GADGET
    QML_ANONYMOUS
    KIVO_FIELD(QString, name);
    KIVO_FIELD(QColor, color);
    KIVO_FIELD(QString, description);
    KIVO_FIELD(QString, trophy);
    KIVO_FIELD(int, numRounds);
    KIVO_FIELD(kivo::TournamentRewardLook, topPrize);

    static TournamentLook of(const TournamentConfig& config);

    bool operator==(const TournamentLook&) const = default;
};

} // namespace kivo
