#pragma once

#include "match/sides/bowler.h"

namespace kivo {

// The fielding side of one innings, those who never bowl included.
class BowlingEleven {
public:
    BowlingEleven() = default;
    explicit BowlingEleven(const std::vector<std::shared_ptr<Player>>& players);

    std::vector<Bowler> bowlers;

    std::vector<std::shared_ptr<Player>> players() const;

    // Null for a player outside the eleven.
    const Bowler* getBowlerForPlayer(const Player& player) const;
    Bowler* getBowlerForPlayer(const Player& player);

    static constexpr std::string_view SAVED_NAME = "BowlingEleven";
    void savedFields(Archive& archive);
};

} // namespace kivo
