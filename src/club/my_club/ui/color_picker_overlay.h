#pragma once

#include "shell/overlays/yes_no_overlay.h"

#include <QColor>

namespace kivo {

class KivoColor;

class ColorPickerOverlay : public kivo::YesNoOverlay {
    Q_OBJECT
    QML_NAMED_ELEMENT(ColorPickerOverlayBase)
    // The layout keeps it at what the picker shows.
    KIVO_STATE(QColor, color);

    static ColorPickerOverlay& load(const QColor& initialColor, const std::function<void(const KivoColor&)>& callback);

protected:
    bool shouldLogOverlayClick() const override { return false; }
};

} // namespace kivo
