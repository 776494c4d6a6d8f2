#pragma once

#include <string_view>

namespace kivo {

enum class Handedness { RIGHT, LEFT };

// What a batting type and a bowling type have in common.
struct PlayerType {
    std::string_view description;
    Handedness handedness = Handedness::RIGHT;

    bool operator==(const PlayerType&) const = default;
};

} // namespace kivo
