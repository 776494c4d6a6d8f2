#pragma once

#include "core/world/kivo_color.h"
#include "platform/engine/fields.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace kivo {

QColor toQColor(const KivoColor& color);

// Every colour, text size and spacing of the game's look.
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    KIVO_FIELD(QColor, page, "#14181D");
    KIVO_FIELD(QColor, bar, "#0D1014");
    KIVO_FIELD(QColor, card, "#1F252C");
    // Borders, and the face of a plain button.
    KIVO_FIELD(QColor, border, "#2C343D");
    // Behind a face.
    KIVO_FIELD(QColor, portrait, "#39434E");
    KIVO_FIELD(QColor, scrim, "#C0000000");
    KIVO_FIELD(QColor, text, "#F3F5F7");
    KIVO_FIELD(QColor, secondaryText, "#A3ADB8");
    // The edition's colour: the one main action of a screen.
    KIVO_FIELD(QColor, accent, editionColor());
    // The same, light enough for a glyph or a text on a card.
    KIVO_FIELD(QColor, highlight, QColor::fromHslF(accent.hslHueF(), 0.72F, 0.74F));

    KIVO_FIELD(QColor, green, toQColor(KivoColor::FANCY_SLIDER_GREEN));
    KIVO_FIELD(QColor, red, toQColor(KivoColor::FANCY_SLIDER_RED));
    KIVO_FIELD(QColor, yellow, toQColor(KivoColor::FANCY_SLIDER_YELLOW));
    KIVO_FIELD(QColor, faded, toQColor(KivoColor::FANCY_SLIDER_FADED));
    KIVO_FIELD(QColor, orange, toQColor(KivoColor::ORANGEISH));
    KIVO_FIELD(QColor, gold, toQColor(KivoColor::STAR_GOLD));
    KIVO_FIELD(QColor, silver, "#C9D1D9");
    KIVO_FIELD(QColor, bronze, "#D9925B");
    KIVO_FIELD(QColor, blue, toQColor(KivoColor::GAME_BLUE));
    KIVO_FIELD(QColor, purple, "#A263F2");
    KIVO_FIELD(QColor, lightRed, toQColor(KivoColor::LIGHT_RED));
    KIVO_FIELD(QColor, darkRed, toQColor(KivoColor::RED));
    KIVO_FIELD(QColor, lightGray, toQColor(KivoColor::LIGHT_GRAY));
    KIVO_FIELD(QColor, flashGreen, toQColor(KivoColor::FLASH_GREEN));
    KIVO_FIELD(QColor, flashRed, toQColor(KivoColor::FLASH_RED));
    KIVO_FIELD(QColor, positive, toQColor(KivoColor::BANNER_POSITIVE));
    KIVO_FIELD(QColor, negative, toQColor(KivoColor::BANNER_NEGATIVE));
    KIVO_FIELD(QColor, listGreen, toQColor(KivoColor::LIST_BACKGROUND_GREEN));
    KIVO_FIELD(QColor, listRed, toQColor(KivoColor::LIST_BACKGROUND_RED));
    KIVO_FIELD(QColor, levelOn, toQColor(KivoColor::PROGRESS_DOTS_ACTIVE));
    KIVO_FIELD(QColor, levelOff, toQColor(KivoColor::PROGRESS_DOTS_INACTIVE));
    KIVO_FIELD(QColor, headlines, toQColor(KivoColor::HEADLINES_BACKGROUND_COLOR));
    KIVO_FIELD(QColor, unassignedJersey, toQColor(KivoColor::JERSEY_UNASSIGNED));

    // The wheel of fortune's rim, and its sky from the top down.
    KIVO_FIELD(QColor, wheelRim, "#5B2A9E");
    KIVO_FIELD(QColor, wheelNight, "#1B1038");
    KIVO_FIELD(QColor, wheelGlow, "#3A1B6E");

    KIVO_FIELD(QString, font, "Lato");
    KIVO_FIELD(QString, iconFont, "Material Icons");
    KIVO_FIELD(int, small, 11);
    KIVO_FIELD(int, caption, 12);
    KIVO_FIELD(int, body, 13);
    KIVO_FIELD(int, large, 15);
    KIVO_FIELD(int, subtitle, 17);
    KIVO_FIELD(int, figure, 18);
    KIVO_FIELD(int, title, 20);
    KIVO_FIELD(int, banner, 26);
    KIVO_FIELD(int, bigFigure, 30);
    KIVO_FIELD(int, huge, 34);

    KIVO_FIELD(int, margin, 12);
    KIVO_FIELD(int, gap, 8);
    KIVO_FIELD(int, corner, 12);
    KIVO_FIELD(int, touch, 44);

    // From red to green in five bands, for a fill from 0 to 1.
    Q_INVOKABLE static QColor getSliderColor(qreal fill);

private:
    static QColor editionColor();
};

} // namespace kivo
