#pragma once

#include "core/player/player_attribute.h"

#include <memory>
#include <string_view>

namespace kivo {

class Player;

enum class EventEffect { PAY, PAY_FOR_TRAIT, LOSE_REPUTATION, SQUAD_UNHAPPY, PLAYER_UNHAPPY, SICKNESS, TIME_OFF };

struct EventAnswer {
    std::string_view label;
    EventEffect effect = EventEffect::PAY;
    // Only for `SICKNESS`.
    std::string_view sickness = {};
};

// What is said, and the two ways to answer. A player's request has no title.
struct Dilemma {
    std::string_view title = {};
    std::string_view text;
    EventAnswer yes;
    EventAnswer no;
};

// One dilemma, as it was drawn for the career in play.
struct RandomEvent {
    static constexpr int REPUTATION_CHANGE = -3;
    static constexpr int MATCHES_OFF = 1;

    Dilemma dilemma;
    int cost = 0;
    // Null for a club event.
    std::shared_ptr<Player> player = {};
    // What the training camp teaches.
    PlayerAttribute trait = {};

    // False when the answer costs more than the club has; nothing changes then.
    bool apply(const EventAnswer& answer) const;
};

} // namespace kivo
