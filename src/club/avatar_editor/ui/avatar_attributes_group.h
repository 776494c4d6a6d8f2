#pragma once

#include "core/player/custom_avatar.h"
#include "platform/engine/fields.h"

#include <QColor>
#include <QQmlEngine>
#include <QRectF>

#include <span>

namespace kivo {

// One cell of a section of the avatar editor: a colour, a part, or "none" when it has neither.
struct AvatarChoice {
    Q_GADGET
    QML_ANONYMOUS
    KIVO_FIELD(QString, name);
    KIVO_FIELD(QColor, swatch, Qt::transparent);
    KIVO_FIELD(QString, picture);
    // The part of the picture to show, in hundredths.
    KIVO_FIELD(QRectF, closeUp, 0, 0, 100, 100);
    KIVO_FIELD(bool, isNone);
    KIVO_FIELD(bool, isSelected);

    // The avatar with this choice made.
    CustomAvatar result;

    bool operator==(const AvatarChoice&) const = default;
};

// One section of the avatar editor. It offers either colours or parts.
struct AvatarAttributesGroup {
    std::string_view title;

    KivoColor CustomAvatar::*color = nullptr;
    std::vector<KivoColor> (*eligibleColors)() = nullptr;

    std::string_view CustomAvatar::*part = nullptr;
    const std::vector<std::string>* eligibleObjects = nullptr;
    bool canBeEmpty = false;
    bool followsHairColor = false;
    // The part that cannot be worn with this one.
    std::string_view CustomAvatar::*displaces = nullptr;
    QRectF closeUp{};
    bool isNew = false;

    static std::span<const AvatarAttributesGroup> all();

    std::vector<AvatarChoice> choicesFor(const CustomAvatar& avatar) const;
    AvatarChoice wornBy(const CustomAvatar& avatar) const;

private:
    AvatarChoice choiceOfPart(const CustomAvatar& avatar, std::string_view picture) const;
};

} // namespace kivo
