#pragma once

#include "core/player/player.h"

namespace kivo {

// A star of the past. He has no age, never retires, and leaves when his contract ends.
class IconPlayer : public Player {
public:
    static constexpr std::string_view SAVED_NAME = "IconPlayer";

    IconPlayer() = default;
    IconPlayer(PlayerProfile profile, const BatsmanType& batsmanType, const BowlerType& bowlerType, Skill currentSkill);

    std::string getAgeString() const override { return "-"; }
    void onEndSeason(Season& season) override;
};

} // namespace kivo
