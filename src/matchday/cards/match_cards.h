#pragma once

#include "shell/player_card/player_card.h"

namespace kivo {

class Batter;
class Bowler;

// A player's innings so far, as `BatterAvatarPrefab` shows it.
struct BatterCard {
    Q_GADGET
    QML_ANONYMOUS
    KIVO_FIELD(kivo::PlayerCard, player);
    KIVO_FIELD(QString, runs);
    KIVO_FIELD(QString, balls);
    // From 1, not in form, to 4, completely set.
    KIVO_FIELD(int, form);
    KIVO_FIELD(QString, handedness);
    KIVO_FIELD(QString, wicketReason);
    KIVO_FIELD(bool, isOut);
    KIVO_FIELD(bool, isOnStrike);

    static BatterCard of(const Batter& batter);

    bool operator==(const BatterCard&) const = default;
};

// A player's spell so far, as `BowlerAvatarPrefab` shows it.
struct BowlerCard {
    Q_GADGET
    QML_ANONYMOUS
    KIVO_FIELD(kivo::PlayerCard, player);
    KIVO_FIELD(QString, overs);
    KIVO_FIELD(int, runs);
    KIVO_FIELD(int, wickets);

    static BowlerCard of(const Bowler& bowler);

    bool operator==(const BowlerCard&) const = default;
};

} // namespace kivo
