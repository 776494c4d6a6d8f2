/*
 * Converts the game's colours to Qt's and picks a slider's colour from its fill.
 */
#include "shell/theme/theme.h"

#include "core/career/game_manager.h"
#include "core/edition/app_config.h"

#include <array>

namespace kivo {

QColor toQColor(const KivoColor& color) {
    const auto [r, g, b, a] = color.color();
    // The detour through `rgba()` rounds each channel to 8 bits.
    return QColor::fromRgba(QColor::fromRgbF(r, g, b, a).rgba());
}

QColor Theme::getSliderColor(qreal fill) {
    constexpr std::array<std::pair<qreal, QRgb>, 4> BELOW{
        {{0.2, 0xF5230A}, {0.4, 0xF5700A}, {0.6, 0xDDD138}, {0.8, 0x00B700}}};
    // The bounds ascend and are exclusive: 0.39 takes the colour of 0.4, while 0.4 itself moves on
    // to that of 0.6. From 0.8 up the last colour applies.
    for (const auto& [bound, color] : BELOW) {
        if (fill < bound) {
            return color;
        }
    }
    return QRgb{0x00870D};
}

QColor Theme::editionColor() {
    return toQColor(GameManager::app->defaultButtonColor());
}

} // namespace kivo
