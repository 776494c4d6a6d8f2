/*
 * Creates clubs by pairing towns with team names. For a league, one shrinking list of names is
 * handed from country to country, so no two clubs in it share a name, and the user's own name and
 * town are left out. Tournament teams are drawn on their own from all names and towns, and get
 * their players at once.
 */
#include "generation/teams/team_generator.h"

#include "core/team/team.h"
#include "core/utils/utils.h"
#include "foundation/log.h"
#include "generation/players/player_generator.h"

#include <fmt/format.h>

#include <algorithm>

namespace kivo {

// getTeamsForLeague reads this with at(), which throws for a league that has no entry. Within one
// city size, the order of the countries decides who gets names first.
const std::map<LeagueType, std::vector<Country>> TeamGenerator::leagueToCountriesMapping{
    {LeagueType::VANTRELL,
     {Country::AUSTRALIA, Country::ENGLAND, Country::INDIA, Country::SOUTH_AFRICA, Country::BANGLADESH,
      Country::PAKISTAN}},
    {LeagueType::INDIA, {Country::INDIA}},
    {LeagueType::PAKISTAN, {Country::PAKISTAN}},
    {LeagueType::BANGLADESH, {Country::BANGLADESH}},
    {LeagueType::AUSTRALIA, {Country::AUSTRALIA}},
    {LeagueType::NEW_ZEALAND, {Country::NEW_ZEALAND}},
    {LeagueType::UNITED_KINGDOM, {Country::ENGLAND, Country::IRELAND, Country::SCOTLAND}},
    {LeagueType::SOUTH_AFRICA, {Country::SOUTH_AFRICA}},
    {LeagueType::SRI_LANKA, {Country::SRI_LANKA}},
    {LeagueType::AFGHANISTAN, {Country::AFGHANISTAN}},
};

std::vector<std::shared_ptr<Team>> TeamGenerator::getTeamsForLeague(const std::shared_ptr<Team>& playerTeam,
                                                                    LeagueType type) {
    std::vector<TeamName> names = TeamName::getAllTeamNames();
    // Must happen before any club is made, or another club could draw the user's name.
    std::erase(names, playerTeam->teamName);

    // The big cities of every country come first, since the names can run out.
    std::vector<std::shared_ptr<Team>> teams;
    for (const auto size : {LocationSizeEnum::BIG_CITY, LocationSizeEnum::REGULAR_CITY}) {
        for (const Country& country : leagueToCountriesMapping.at(type)) {
            std::ranges::move(GetTeamsForCountry(country, names, {playerTeam->location}, size),
                              std::back_inserter(teams));
        }
    }
    // The user's club is still to be added, so the others must be odd in number. With 12 others
    // one is dropped and the total is 12; with 11 none is dropped and the total is 12 too. The one
    // dropped is the last made, so a regular city goes before a big one.
    if (!teams.empty() && teams.size() % 2 == 0) {
        teams.pop_back();
    }
    teams.push_back(playerTeam);
    logging::info(
        fmt::format("Num teams:{}\nPlayer team: {}", teams.size(), playerTeam->location.getTownAndCountryString()));
    return teams;
}

std::vector<std::shared_ptr<Team>> TeamGenerator::GetTeamsForCountry(const Country& country,
                                                                     std::vector<TeamName>& eligibleTeamNames,
                                                                     const std::vector<Location>& uneligibleLocations,
                                                                     LocationSizeEnum size) {
    std::vector<std::shared_ptr<Team>> teams;
    for (const Location& town : Location::getLocationsForCountryOfSize(country, size)) {
        if (eligibleTeamNames.empty()) {
            break;
        }
        // A town that is skipped here uses up no name.
        if (std::ranges::count(uneligibleLocations, town) == 0) {
            // The name is held as a copy, because the next line removes it from the list it was
            // picked from.
            const TeamName name = utils::pick(eligibleTeamNames);
            std::erase(eligibleTeamNames, name);
            teams.push_back(std::make_shared<Team>(name, town));
        }
    }
    return teams;
}

std::shared_ptr<Team> TeamGenerator::generateRandomTeamForTournament(int ovr) {
    const TeamName name = utils::pick(TeamName::getAllTeamNames());
    auto team = std::make_shared<Team>(name, utils::pick(Location::getAllLocations()));
    // Fills the new team's own player list in place, so the returned reference isn't needed.
    PlayerGenerator::getSquadForCountry(team->players, team->country(), ovr);
    return team;
}

} // namespace kivo
