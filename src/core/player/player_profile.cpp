/*
 * Holds how a player is named and pictured, and saves it. The full name is stored and the short
 * form is worked out at each call, whereas an avatar is made once on first request and then kept
 * and saved with the rest.
 */
#include "core/player/player_profile.h"

#include "foundation/archive/archive.h"
#include "generation/avatars/custom_avatar_generator.h"

#include <algorithm>

namespace kivo {
namespace {

constexpr int LONGEST_WHOLE_NAME = 16;

// In UTF-8 the bytes after the first of a character have the form 10xxxxxx. Skipping them counts
// characters, not bytes.
bool startsCharacter(char utf8Byte) {
    return (static_cast<unsigned char>(utf8Byte) & 0xC0) != 0x80;
}

} // namespace

PlayerProfile::PlayerProfile(int faceId, std::string name, const Country& nationality,
                             std::optional<CustomAvatar> customAvatar)
    : image("faces/" + std::to_string(faceId)),
      playerFullName(std::move(name)),
      customAvatar(customAvatar),
      nationality(nationality) {}

std::string PlayerProfile::playerName() const {
    const auto blank = playerFullName.find(' ');
    if (blank == std::string::npos || std::ranges::count_if(playerFullName, startsCharacter) <= LONGEST_WHOLE_NAME) {
        return playerFullName;
    }
    // The initial may take several bytes, so the cut is made where the second character starts.
    // "Christopher Anderson" has 20 characters and becomes "C. Anderson".
    const auto endOfInitial = std::find_if(playerFullName.begin() + 1, playerFullName.end(), startsCharacter);
    return std::string(playerFullName.begin(), endOfInitial) + ". " + playerFullName.substr(blank + 1);
}

const CustomAvatar& PlayerProfile::getCustomAvatar() {
    // The reference returned points into this profile, so it must not outlive it.
    if (!customAvatar) {
        customAvatar = CustomAvatarGenerator::generateNewAvatar(nationality.race);
    }
    return *customAvatar;
}

void PlayerProfile::savedFields(Archive& archive) {
    archive.field("image", image);
    archive.field("playerFullName", playerFullName);
    archive.field("customAvatar", customAvatar);
    archive.field("nationality", nationality);
}

} // namespace kivo
