#pragma once

#include "platform/engine/fields.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace kivo {

class KivoColor;
class Player;
struct CustomAvatar;

// An avatar as `CustomAvatarPrefab` draws it: the pictures behind and before the jersey, and the jersey's colour.
struct AvatarLook {
    Q_GADGET
    QML_ANONYMOUS
    KIVO_FIELD(QString, neck);
    KIVO_FIELD(QColor, jerseyColor);
    KIVO_FIELD(QString, head);

    static AvatarLook of(const CustomAvatar& avatar, const KivoColor& jerseyColor);
    // In his club's colour, or in grey without a club.
    static AvatarLook of(Player& player);

    bool operator==(const AvatarLook&) const = default;
};

} // namespace kivo
