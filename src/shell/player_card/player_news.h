#pragma once

#include "shell/player_card/player_card.h"

namespace kivo {

// A player and one thing to say of him, as `PlayerNewsCard` shows them.
struct PlayerNews {
    Q_GADGET
    QML_ANONYMOUS
    KIVO_FIELD(QString, title);
    KIVO_FIELD(QString, glyph);
    KIVO_FIELD(QColor, color);
    KIVO_FIELD(kivo::PlayerCard, card);
    KIVO_FIELD(QString, label);
    KIVO_FIELD(QString, value);
};

} // namespace kivo
