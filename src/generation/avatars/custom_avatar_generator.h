#pragma once

#include "core/player/custom_avatar.h"
#include "core/world/country.h"

namespace kivo {

// Draws random faces, and lists the part pictures that it and the avatar editor choose from.
class CustomAvatarGenerator {
public:
    static const std::vector<std::string> eligibleGlasses, eligibleHairs, eligibleBeards, eligibleStashes,
        eligibleLashes, eligibleMouths, eligibleNoses, eligibleHeadgear;

    // Never with glasses or headgear.
    static CustomAvatar generateNewAvatar(Race race);
    static CustomAvatar generateNewAvatar();
};

} // namespace kivo
