#pragma once

#include "shell/displays/club_look.h"
#include "shell/overlays/yes_no_overlay.h"

#include <QColor>

namespace kivo {

class KivoColor;

// Lets the user try colours on the club's shirt.
class ColorPickerOverlay : public kivo::YesNoOverlay {
    Q_OBJECT
    QML_NAMED_ELEMENT(ColorPickerOverlayBase)
    // The layout keeps it at what the picker shows.
    KIVO_STATE(QColor, color);
    KIVO_STATE(kivo::ClubLook, club);
    // No club may become invisible.
    KIVO_FIELD(qreal, leastOpacity, 0.6);

    static ColorPickerOverlay& load(const ClubLook& club, const std::function<void(const KivoColor&)>& callback);

protected:
    bool shouldLogOverlayClick() const override { return false; }
};

} // namespace kivo
