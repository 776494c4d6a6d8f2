/*
 * Builds the lists of part pictures and assembles random avatars from them. A race is settled
 * first, because it decides the skin and hair colours; the parts are then drawn from the same
 * lists whatever the race. The lists are filled during static initialization, so static
 * initializers in other files cannot count on them.
 */
#include "generation/avatars/custom_avatar_generator.h"

#include "core/utils/coin_flip.h"

#include <fmt/format.h>

#include <array>

namespace kivo {
namespace {

// Numbers start at 1 and include the count: numbered("nose/nose", 5) gives "avatar/nose/nose_1" to
// "avatar/nose/nose_5".
std::vector<std::string> numbered(std::string_view stem, int count) {
    std::vector<std::string> paths;
    for (int number = 1; number <= count; ++number) {
        paths.push_back(fmt::format("avatar/{}_{}", stem, number));
    }
    return paths;
}

// The list's own entry, which outlives every avatar.
std::string_view anyPart(const std::vector<std::string>& parts) {
    // The list must not be empty, since there would be no entry to refer to.
    return parts[CoinFlip::flip(static_cast<int>(parts.size()))];
}

// Whatever is neither WHITE nor BLACK gets an Indian skin, so BLACK_OR_WHITE has to be settled
// before this is called.
KivoColor getSkinColor(Race race) {
    if (race == Race::WHITE) {
        return KivoColor::getRandomLightSkin();
    }
    return race == Race::BLACK ? KivoColor::getRandomDarkSkin() : KivoColor::getRandomIndianSkin();
}

KivoColor getHairColor(Race race) {
    if (race == Race::WHITE) {
        return CoinFlip::pick(std::array{KivoColor::HAIR_LIGHT_BROWN, KivoColor::HAIR_DARK_BROWN,
                                         KivoColor::HAIR_DARKEST_BROWN, KivoColor::HAIR_LIGHT_BLONDE,
                                         KivoColor::HAIR_BLONDE});
    }
    return CoinFlip::flip() ? KivoColor::HAIR_BLACK : KivoColor::HAIR_LIGHT_BLACK;
}

} // namespace

// Saved avatars refer to places in these lists, so a new part goes at the end.
const std::vector<std::string> CustomAvatarGenerator::eligibleGlasses = numbered("glasses/glasses", 11);
// Raising a count adds paths at the end and moves none, which keeps saved places valid.
const std::vector<std::string> CustomAvatarGenerator::eligibleHairs = numbered("hair/hairs", 15);
const std::vector<std::string> CustomAvatarGenerator::eligibleBeards = numbered("beard/beard", 13);
const std::vector<std::string> CustomAvatarGenerator::eligibleStashes = numbered("stash/stash", 9);
const std::vector<std::string> CustomAvatarGenerator::eligibleLashes = numbered("lashes/lashes", 6);
const std::vector<std::string> CustomAvatarGenerator::eligibleMouths = numbered("mouth/mouth", 8);
const std::vector<std::string> CustomAvatarGenerator::eligibleNoses = numbered("nose/nose", 5);
// Written out by hand, because these names carry no running number.
const std::vector<std::string> CustomAvatarGenerator::eligibleHeadgear{
    "avatar/headgear/headgear_baggy_green",   "avatar/headgear/headgear_cricket_hat",
    "avatar/headgear/headgear_cap_blue",      "avatar/headgear/headgear_cap_green",
    "avatar/headgear/headgear_cap_red",       "avatar/headgear/headgear_turban_green",
    "avatar/headgear/headgear_turban_orange", "avatar/headgear/headgear_christmas_hat",
    "avatar/headgear/headgear_police_hat",    "avatar/headgear/headgear_straw_hat",
    "avatar/headgear/headgear_pirate_hat",    "avatar/headgear/headgear_cow_boy_hat",
    "avatar/headgear/headgear_tiger_hat",     "avatar/headgear/headgear_cow_hat",
};

CustomAvatar CustomAvatarGenerator::generateNewAvatar(Race race) {
    // Settled once, so that skin and hair follow the same race.
    if (race == Race::BLACK_OR_WHITE) {
        race = CoinFlip::flip() ? Race::BLACK : Race::WHITE;
    }
    CustomAvatar avatar;
    avatar.skinColor = getSkinColor(race);
    avatar.hairColor = getHairColor(race);
    avatar.hair = anyPart(eligibleHairs);
    // Beard and stash have separate flips, so a face can get both, either or neither.
    if (CoinFlip::flip()) {
        avatar.beard = anyPart(eligibleBeards);
    }
    if (CoinFlip::flip()) {
        avatar.stash = anyPart(eligibleStashes);
    }
    avatar.lashes = anyPart(eligibleLashes);
    avatar.mouth = anyPart(eligibleMouths);
    avatar.nose = anyPart(eligibleNoses);
    return avatar;
}

CustomAvatar CustomAvatarGenerator::generateNewAvatar() {
    return generateNewAvatar(CoinFlip::pick(std::array{Race::INDIAN, Race::WHITE, Race::BLACK}));
}

} // namespace kivo
