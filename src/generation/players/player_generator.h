#pragma once

#include "core/player/player.h"

namespace kivo {

// Makes new players. `ovr` is the overall rating that their skills are drawn around.
class PlayerGenerator {
public:
    using Squad = std::vector<std::shared_ptr<Player>>;

    // The user's first squad, in batting order.
    static Squad generateElevenPersonSquad(const Country& country);
    // Tops the squad up to fifteen, and returns it.
    static Squad& getSquadForCountry(Squad& currentPlayers, const Country& country, int averageOvr);
    // False when the squad has enough players of the candidate's batting position.
    static bool shouldAddPlayer(const Player& candidate, const Squad& squad);

    // One in four comes from abroad.
    static std::shared_ptr<Player> getRandomPlayer(const Country& country, int ovr);

    static std::shared_ptr<Player> genPlayer(const PlayerRole& role, BattingPosition position, BowlingStyle style,
                                             const Country& country, int age, int ovr);
    static std::shared_ptr<Player> genPlayer(const PlayerRole& role, BattingPosition position, BowlingStyle style,
                                             const Country& country, int ovr);
    static std::shared_ptr<Player> genPlayer(const PlayerRole& role, BowlingStyle style, const Country& country,
                                             int ovr);

    // Academy graduates and legends bring their own looks and get no trait.
    static std::shared_ptr<Player> genPlayer(PlayerProfile profile, int age, const PlayerRole& role,
                                             const BatsmanType& batsmanType, const BowlerType& bowlerType, int ovr);

    static Skill generateSkill(const PlayerRole& role, int ovr, std::vector<PlayerAttribute> attributes = {});
};

} // namespace kivo
