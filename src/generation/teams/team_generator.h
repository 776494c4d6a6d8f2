#pragma once

#include "core/world/league_type.h"
#include "core/world/location.h"
#include "core/world/team_name.h"

#include <map>
#include <memory>

namespace kivo {

class Team;

// Makes the computer-run clubs.
class TeamGenerator {
public:
    // The countries whose towns make up each league.
    static const std::map<LeagueType, std::vector<Country>> leagueToCountriesMapping;

    // An even number of clubs, the user's last. The squads are still empty.
    static std::vector<std::shared_ptr<Team>> getTeamsForLeague(const std::shared_ptr<Team>& playerTeam,
                                                                LeagueType type);

    // One club for each town, as long as the names last. The names used are taken out of the list.
    static std::vector<std::shared_ptr<Team>> GetTeamsForCountry(const Country& country,
                                                                 std::vector<TeamName>& eligibleTeamNames,
                                                                 const std::vector<Location>& uneligibleLocations,
                                                                 LocationSizeEnum size);

    // A club from anywhere, with a full squad around that rating.
    static std::shared_ptr<Team> generateRandomTeamForTournament(int ovr);
};

} // namespace kivo
