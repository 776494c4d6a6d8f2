#pragma once

#include "platform/engine/fields.h"

#include <QColor>
#include <QQmlEngine>

namespace kivo {

class Player;

struct PlayerSkillFacts {
    Q_GADGET
    QML_ANONYMOUS
    KIVO_FIELD(QString, name);
    KIVO_FIELD(QString, picture);
    KIVO_FIELD(int, value);
    KIVO_FIELD(int, changeThisSeason);
    // From his traits and his captain's leadership.
    KIVO_FIELD(int, boost);

    bool operator==(const PlayerSkillFacts&) const = default;
};

// What the two panels of the player view say of a player.
struct PlayerProfileFacts {
    Q_GADGET
    QML_ANONYMOUS
    // Both are empty without a club.
    KIVO_FIELD(QString, clubName);
    KIVO_FIELD(QString, clubLogo);
    KIVO_FIELD(bool, isUserTeamPlayer);

    // Empty for an icon.
    KIVO_FIELD(QString, age);
    KIVO_FIELD(int, fitness);
    KIVO_FIELD(QString, fitnessBlurb);
    KIVO_FIELD(bool, isTired);
    KIVO_FIELD(QString, leadership);
    // Each a `PlayerSkillFacts`.
    KIVO_FIELD(QVariantList, skills);

    KIVO_FIELD(QString, battingPosition);
    KIVO_FIELD(QString, battingStyle);
    KIVO_FIELD(bool, showsContract);
    KIVO_FIELD(int, contractSigned);
    KIVO_FIELD(int, contractExpiry);
    KIVO_FIELD(int, contractValue);

    static PlayerProfileFacts of(const Player& player);

    bool operator==(const PlayerProfileFacts&) const = default;
};

} // namespace kivo
