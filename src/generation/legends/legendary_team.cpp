/*
 * Builds a playable team from a legendary side's fixed table row: the club details come from the
 * row on each call, while the players come from a cache that is filled on first use.
 */
#include "generation/legends/legendary_team.h"

#include "core/team/team.h"
#include "generation/legends/legend_sides.h"
#include "generation/players/player_generator.h"

#include <map>

namespace kivo {
namespace {

// A side's skills are rolled when it is first needed, and then stay for the rest of the run.
const PlayerGenerator::Squad& playersOf(const LegendaryTeam::Side& side) {
    // Keyed by the row's address, so a row must stay at one place in memory for the whole run.
    static std::map<const LegendaryTeam::Side*, PlayerGenerator::Squad> squads;
    PlayerGenerator::Squad& squad = squads[&side];
    if (squad.empty()) {
        for (const auto& legend : side.eleven) {
            PlayerProfile profile(legend.faceId, std::string(legend.name), side.nation.location.country);
            squad.push_back(PlayerGenerator::genPlayer(std::move(profile), legend.age, legend.role, legend.batsmanType,
                                                       legend.bowlerType, legend.rating));
        }
    }
    return squad;
}

} // namespace

std::shared_ptr<Team> LegendaryTeam::generateNewPlayingTeam() const {
    const Side::Nation& nation = m_side->nation;
    auto team =
        std::make_shared<Team>(TeamName("", nation.logoName), std::string(nation.name), nation.location, nation.color);
    // Copies the list but not the players: each team of this side points to the same Player
    // objects.
    team->players = playersOf(*m_side);
    team->useDefaultTeamLineup = true;
    return team;
}

std::string_view LegendaryTeam::getTeamSpecialDescription() const {
    return m_side->description;
}

} // namespace kivo
