/*
 * Opens the colour picker on the club's current look and passes the picked colour on as a
 * `KivoColor`.
 */
#include "club/my_club/ui/color_picker_overlay.h"

#include "core/world/kivo_color.h"

namespace kivo {

ColorPickerOverlay& ColorPickerOverlay::load(const ClubLook& club,
                                             const std::function<void(const KivoColor&)>& callback) {
    return placeOnCanvas<ColorPickerOverlay>("ColorPickerOverlay", [&](ColorPickerOverlay& overlay) {
        // Refers to the overlay's own colour, so the callback gets what the picker shows when the
        // user chooses, not the colour at opening.
        const auto onSelectColor = [&picked = overlay.color, callback] {
            callback(KivoColor(picked.redF(), picked.greenF(), picked.blueF(), picked.alphaF()));
        };
        overlay.Initialize("Club Colour", {}, onSelectColor, {}, "Select", "Cancel");
        overlay.club = club;
        overlay.color = club.color;
    });
}

} // namespace kivo
