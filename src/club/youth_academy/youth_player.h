#pragma once

#include "core/player/batsman_type.h"
#include "core/player/bowler_type.h"
#include "core/player/player_profile.h"
#include "core/player/player_role.h"

#include <memory>

namespace kivo {

class Player;
class YouthAcademyManager;

// A candidate or a pupil of the academy. He becomes a player when he is offered a contract.
class YouthPlayer {
public:
    static constexpr std::string_view SAVED_NAME = "YouthPlayer";

    static std::shared_ptr<YouthPlayer> generateYouthPlayer(const Country& country, int potential);

    PlayerProfile profile;
    PlayerRole role;
    BatsmanType batsmanType;
    BowlerType bowlerType;
    int age = 18;
    int potentialAbility = 0;
    // Null until `generatePlayer` is first called.
    std::shared_ptr<Player> player;

    int getPlayerOverallPotential(const YouthAcademyManager& academy) const;
    // His overall potential until his rating has been fixed, and that rating from then on.
    int expectedRating(const YouthAcademyManager& academy) const;
    std::string getAgeString() const;

    // The first call fixes his rating, at the academy's level of that moment.
    const std::shared_ptr<Player>& generatePlayer();

    void savedFields(Archive& archive);
};

} // namespace kivo
