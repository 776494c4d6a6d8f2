#pragma once

#include "core/player/custom_avatar.h"
#include "core/world/country.h"

#include <optional>

namespace kivo {

// A player's name, looks and nationality.
struct PlayerProfile {
    static constexpr std::string_view SAVED_NAME = "PlayerProfile";

    PlayerProfile() = default;
    PlayerProfile(int faceId, std::string name, const Country& nationality,
                  std::optional<CustomAvatar> customAvatar = std::nullopt);

    static PlayerProfile getRandomProfile(const Country& nationality);

    // The full name, with the given name cut to its initial when the whole is too long for a card.
    std::string playerName() const;

    // A profile without an avatar gets one now, and keeps it.
    const CustomAvatar& getCustomAvatar();
    void setCustomAvatar(const CustomAvatar& avatar) { customAvatar = avatar; }

    void savedFields(Archive& archive);

    std::string image;
    std::string playerFullName;
    std::optional<CustomAvatar> customAvatar;
    Country nationality = Country::INDIA;
};

} // namespace kivo
