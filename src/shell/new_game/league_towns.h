#pragma once

#include "core/world/league_type.h"
#include "core/world/location.h"
#include "generation/teams/team_generator.h"

namespace kivo {

// Country by country, each in the order of its towns' names.
inline std::vector<Location> townsOfLeague(LeagueType league) {
    std::vector<Location> towns;
    for (const Country& country : TeamGenerator::leagueToCountriesMapping.at(league)) {
        const auto ofCountry = Location::getLocationsForCountry(country);
        towns.insert(towns.end(), ofCountry.begin(), ofCountry.end());
    }
    return towns;
}

} // namespace kivo
