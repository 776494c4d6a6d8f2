#pragma once

#include "core/world/kivo_color.h"

namespace kivo {

class Archive;

// A player's drawn face. Each part is an entry of one of `CustomAvatarGenerator`'s lists, or empty when not drawn.
struct CustomAvatar {
    static constexpr std::string_view SAVED_NAME = "CustomAvatar";

    std::string_view hair;
    std::string_view beard;
    std::string_view lashes;
    std::string_view stash;
    std::string_view mouth;
    std::string_view nose;
    std::string_view glasses;
    std::string_view headgear;
    KivoColor skinColor;
    KivoColor hairColor;

    bool operator==(const CustomAvatar&) const = default;

    void savedFields(Archive& archive);
};

} // namespace kivo
