#pragma once

#include "shell/player_card/avatar_look.h"

#include <QVariantList>

#include <memory>

namespace kivo {

class YouthPlayer;

enum class RosterViewEnum {
    OVERALL,
    BATTING_ABILITY,
    BOWLING_ABILITY,
    FITNESS,
    LEADERSHIP,
    CONTRACT_VALUE,
    CONTRACT_EXPIRY,
};

// One player as `PlayerAvatarPrefab` shows him.
struct PlayerCard {
    Q_GADGET
    QML_ANONYMOUS
    KIVO_FIELD(kivo::AvatarLook, avatar);
    KIVO_FIELD(QString, playerName);
    KIVO_FIELD(QString, flag);
    KIVO_FIELD(QString, playerType);
    KIVO_FIELD(QString, bowlerType);
    KIVO_FIELD(QString, typeIcon);
    KIVO_FIELD(QString, age);
    // The ring: a value from 0 to 100, or -1 for none, and how far it has risen this season.
    KIVO_FIELD(int, rating, -1);
    KIVO_FIELD(int, ratingRise);
    // Stands in the ring's place in the views that have none.
    KIVO_FIELD(QString, description);
    // Each a `BannerConfig`.
    KIVO_FIELD(QVariantList, banners);

    static PlayerCard of(const std::shared_ptr<Player>& player, RosterViewEnum view = RosterViewEnum::OVERALL);
    static PlayerCard of(YouthPlayer& candidate);

    bool operator==(const PlayerCard&) const = default;
};

} // namespace kivo
