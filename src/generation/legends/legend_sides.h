#pragma once

#include "core/player/batsman_type.h"
#include "core/player/bowler_type.h"
#include "core/world/kivo_color.h"
#include "core/world/location.h"
#include "generation/legends/legendary_team.h"

#include <array>

namespace kivo {

struct LegendaryTeam::Side {
    struct Nation {
        std::string_view name;
        // Its country is every player's nationality.
        const Location& location;
        KivoColor color;
        std::string_view logoName;
    };

    struct Legend {
        std::string_view name;
        PlayerRole role;
        BatsmanType batsmanType;
        BowlerType bowlerType;
        int age;
        int rating;
        int faceId;
    };

    Nation nation;
    std::string_view description;
    // In batting order, whatever their batting types say.
    std::array<Legend, 11> eleven;
};

} // namespace kivo
