/*
 * Copies a pack's details into a value for display, so a pack that is bought afterwards needs a
 * new look.
 */
#include "club/training/ui/training_pack_look.h"

#include "club/training/training_item.h"
#include "platform/text.h"

namespace kivo {

TrainingPackLook TrainingPackLook::of(const TrainingItem& item) {
    return {.title = qs(item.getTitle()),
            .usesBanner = item.shouldUseBanner(),
            .packType = qs(item.getPackType()).toUpper(),
            .cost = item.getCoinCost(),
            .isUsed = item.isUsed};
}

} // namespace kivo
