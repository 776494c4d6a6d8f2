/*
 * Turns a facility's level into the figures, wording and colour of its panel.
 */
#include "club/ui/facility_status.h"

#include "club/facility_level.h"
#include "platform/text.h"
#include "shell/theme/theme.h"

namespace kivo {

FacilityStatus FacilityStatus::of(int level) {
    const int potential = facility::levelPercent(level);
    // The first test that holds decides, so 29 is red, 30 and 69 are yellow, and 70 is green.
    const KivoColor color = potential < 30   ? KivoColor::YOUTH_POTENTIAL_RED
                            : potential < 70 ? KivoColor::YOUTH_POTENTIAL_YELLOW
                                             : KivoColor::YOUTH_POTENTIAL_GREEN;
    return {.level = level,
            .levelDesc = qs(facility::levelDesc(level)),
            .potential = potential,
            .potentialColor = toQColor(color),
            .canExpand = level < facility::MAX_LEVEL};
}

} // namespace kivo
