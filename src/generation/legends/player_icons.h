#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace kivo {

class Archive;
class Player;
struct Country;

// The career's own copies of the 31 icon players.
class PlayerIcons {
public:
    static constexpr std::string_view SAVED_NAME = "PlayerIcons";

    PlayerIcons();

    // At most `count` of that country's icons, in random order.
    std::vector<std::shared_ptr<Player>> getIconPlayersNotInPlayerTeam(int count, const Country& country) const;

    void savedFields(Archive& archive);

    std::vector<std::shared_ptr<Player>> icons;
};

} // namespace kivo
