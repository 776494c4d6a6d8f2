/*
 * Hands the device-wide state to the archive field by field, each under a name of its own, with
 * the daily reward manager as one nested field.
 */
#include "core/saves/rando_shit_app_state_entity.h"

#include "foundation/archive/archive.h"

namespace kivo {

void RandoShitAppStateEntity::savedFields(Archive& archive) {
    // The names are string literals, so renaming a member does not change what the archive is
    // given.
    archive.field("eyeOnCashCheckpointShown", eyeOnCashCheckpointShown);
    archive.field("havingFunShown", havingFunShown);
    archive.field("rating", rating);
    archive.field("rateUsShown", rateUsShown);
    archive.field("referrerLogged", referrerLogged);
    archive.field("dailyRewardManager", dailyRewardManager);
    archive.field("playerEmail", playerEmail);
    archive.field("playerName", playerName);
    archive.field("totalMatchesPlayed", totalMatchesPlayed);
    archive.field("isBailcraftCrossPromoShown", isBailcraftCrossPromoShown);
}

} // namespace kivo
