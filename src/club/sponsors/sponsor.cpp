/*
 * Holds the fixed table of brands and lists the fields of a deal that are saved. A brand is known
 * in saves by its key, which is its name.
 */
#include "club/sponsors/sponsor.h"

#include "core/utils/table.h"
#include "foundation/archive/archive.h"

namespace kivo {

// Names must stay distinct and unchanged, since a saved deal finds its brand again by name.
const std::array<SponsorInfo, 12> SponsorInfo::sponsorInfos{{
    {"Bakery House", "sponsors/bakery_house"},
    {"Big Burger", "sponsors/big_burger"},
    {"Bill's Ice", "sponsors/bills_ice"},
    {"Coffee Corner", "sponsors/coffee_corner"},
    {"Cyclist Shop", "sponsors/cyclist_shop"},
    {"Early Bird Chicken", "sponsors/early_bird_chicken"},
    {"Farm Fresh", "sponsors/farm_fresh"},
    {"Japanese Ramen", "sponsors/japanese_ramen"},
    {"Mars Adventures", "sponsors/mars_adventures"},
    {"Queens Cafe", "sponsors/queens_cafe"},
    {"Techtree Consultant", "sponsors/techtree_consultant"},
    {"Old Barrel Whiskey", "sponsors/whiskey"},
}};

const SponsorInfo* SponsorInfo::withSavedKey(std::string_view name) {
    return findBySavedKey(sponsorInfos, name);
}

void Sponsor::savedFields(Archive& archive) {
    // Required, unlike the terms below, because `SponsorDeal::of` dereferences the brand without a
    // check.
    archive.requiredField("info", info);
    archive.field("moneyPerWin", moneyPerWin);
    archive.field("moneyPerGame", moneyPerGame);
    archive.field("seasonsLeft", seasonsLeft);
}

} // namespace kivo
