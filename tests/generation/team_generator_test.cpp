/*
 * Fills leagues with clubs around the user's own and checks their number, their squads and that no
 * logo or town is used twice. One test goes through whole careers for each league type, the other
 * calls the generator directly with a user from a country outside the league.
 */
#include "generation/teams/team_generator.h"

#include "season/league/league.h"
#include "support/test_career.h"

#include <gmock/gmock.h>

#include <set>

namespace kivo {
namespace {

TEST(TeamGenerator, FillsEveryLeagueWithDistinctClubsAndFullSquads) {
    using enum LeagueType;
    // The sizes include the user's club, which stands last.
    const std::pair<LeagueType, std::size_t> cases[] = {
        {VANTRELL, 38},    {INDIA, 38},          {PAKISTAN, 16},     {BANGLADESH, 14}, {AUSTRALIA, 16},
        {NEW_ZEALAND, 16}, {UNITED_KINGDOM, 32}, {SOUTH_AFRICA, 14}, {SRI_LANKA, 12},  {AFGHANISTAN, 12}};
    for (const auto& [type, clubs] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        TestCareer career(type);
        const auto& teams = career.game->league->teams;
        ASSERT_EQ(teams.size(), clubs);
        EXPECT_TRUE(teams.back()->isUserTeam());
        // A logo or town used twice would leave its set smaller than the number of clubs.
        std::set<std::string> logos;
        std::set<std::string_view> towns;
        for (const auto& team : teams) {
            logos.insert(team->spriteName);
            towns.insert(team->location.town);
            // The user begins with a bare eleven, the other clubs with 15 players.
            EXPECT_EQ(team->getSquadSize(), team->isUserTeam() ? 11 : 15);
        }
        EXPECT_EQ(logos.size(), clubs);
        EXPECT_EQ(towns.size(), clubs);
    }
}

TEST(TeamGenerator, KeepsTheCountEvenWhereverTheUserLives) {
    const auto fromIreland =
        std::make_shared<Team>(TeamName::RABBITS, Location::getLocationsForCountry(Country::IRELAND).front());
    EXPECT_EQ(fromIreland->name, "Belfast Rabbits");
    // Belfast takes none of the Sri Lankan towns, yet the league must still come to 12.
    EXPECT_EQ(TeamGenerator::getTeamsForLeague(fromIreland, LeagueType::SRI_LANKA).size(), 12U);

    // The names run out one short of the big cities.
    const auto teams = TeamGenerator::getTeamsForLeague(fromIreland, LeagueType::VANTRELL);
    ASSERT_EQ(teams.size(), 38U);
    // Index 36 is the last place but one of 38, so it shows where the list of towns is cut off.
    EXPECT_EQ(teams[36]->location.town, "Lahore");
}

} // namespace
} // namespace kivo
