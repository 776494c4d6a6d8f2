#pragma once

#include "match/sides/batter.h"

#include <vector>

namespace kivo {

// The batting order of one innings, those who never come in included.
class BattingEleven {
public:
    BattingEleven() = default;
    explicit BattingEleven(const std::vector<std::shared_ptr<Player>>& players);

    std::vector<std::shared_ptr<Batter>> batters;

    // Null for a player outside the eleven.
    const Batter* getBatterForPlayer(const Player& player) const;

    static constexpr std::string_view SAVED_NAME = "BattingEleven";
    void savedFields(Archive& archive);
};

} // namespace kivo
