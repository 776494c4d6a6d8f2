#include "club/sponsors/sponsor.h"

#include "foundation/archive/archive.h"

#include <algorithm>

namespace kivo {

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
    const auto* found = std::ranges::find(sponsorInfos, name, &SponsorInfo::name);
    return found == sponsorInfos.end() ? nullptr : found;
}

void Sponsor::savedFields(Archive& archive) {
    archive.requiredField("info", info);
    archive.field("moneyPerWin", moneyPerWin);
    archive.field("moneyPerGame", moneyPerGame);
    archive.field("seasonsLeft", seasonsLeft);
}

} // namespace kivo
