#pragma once

#include <memory>

namespace kivo {

class Player;

// Which of a player's skills rose after a match.
struct SkillGain {
    std::shared_ptr<Player> player;
    bool consistency = false;
    bool aggression = false;
    bool economy = false;
    bool incisiveness = false;
};

} // namespace kivo
