#pragma once

#include <string_view>
#include <vector>

namespace kivo {

class Archive;
class Game;

// The head coach, who pays the club a bonus at the end of every season.
struct Coach {
    static constexpr std::string_view SAVED_NAME = "Coach";

    std::string_view name;
    std::string_view spriteName;
    std::string_view bonus;
    std::string_view bonusSpriteName;
    std::string_view longDescription;
    bool isLocked = false;

    static const Coach REPUTATION_COACH, CASH_COACH, COINS_COACH, BIG_CASH_COACH, BIG_COINS_COACH;
    // No longer offered, but an older career keeps its own for good.
    static const Coach LEGACY_REPUTATION_COACH, LEGACY_CASH_COACH, LEGACY_COINS_COACH;
    // Copies of the five on offer, so that each career unlocks its own.
    static std::vector<Coach> getAllCoaches();

    // Pays the season's bonus of that career's coach.
    static void applyCoachAttrs(Game& game);
    // Whether the current career may change its coach.
    static bool isEditable();

    bool operator==(const Coach& other) const { return name == other.name && spriteName == other.spriteName; }

    void savedFields(Archive& archive);
};

} // namespace kivo
