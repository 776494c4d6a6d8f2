/*
 * Checks the ready-made legends: the sides built from fixed players, and the icons a club can
 * sign. The icons are taken through saving and loading before they are queried, and a season is
 * closed to see who leaves.
 */
#include "foundation/archive/object_graph.h"
#include "generation/legends/legendary_team.h"
#include "generation/legends/player_icons.h"
#include "support/test_career.h"

#include <gmock/gmock.h>

#include <set>

namespace kivo {
namespace {

TEST(LegendaryTeam, FieldsTheSameElevenAdultsInTheListedOrder) {
    std::set<std::string> names;
    for (const LegendaryTeam& side :
         {LegendaryTeam::Australia2015ODIWorldCupLegends, LegendaryTeam::Australia2021Legends,
          LegendaryTeam::England2019ODIWorldCupLegends, LegendaryTeam::England2022Legends,
          LegendaryTeam::India2002NatwestLegends, LegendaryTeam::India2007Legends,
          LegendaryTeam::India2011ODIWorldCupLegends, LegendaryTeam::SouthAfrica438Legends}) {
        const auto team = side.generateNewPlayingTeam();
        // Compares two separately generated teams. The players are held by pointer, so they must
        // be the same objects in the same order, not just equal ones.
        EXPECT_EQ(team->getStartingEleven(), side.generateNewPlayingTeam()->players);
        EXPECT_THAT(team->spriteName, testing::StartsWith("team_logos/countries/team_"));
        for (const auto& player : team->players) {
            EXPECT_GE(player->age, 20);
            EXPECT_EQ(player->profile.nationality.name, team->name);
            names.insert(player->profile.playerFullName);
        }
    }
    // Eight sides of eleven make 88, so a name used twice would lower the count.
    EXPECT_EQ(names.size(), 88U);
}

TEST(PlayerIcons, OffersACountrysUnsignedIconsAlsoAfterLoading) {
    TestCareer career;
    const auto icons = decodeGraph<PlayerIcons>(encodeGraph(*career.game->playerIcons));
    EXPECT_EQ(icons->icons.size(), 31U);
    // The number asked for is an upper limit: four Indians are found for four, but only three
    // Englishmen for five.
    EXPECT_EQ(icons->getIconPlayersNotInPlayerTeam(4, Country::INDIA).size(), 4U);

    auto english = icons->getIconPlayersNotInPlayerTeam(5, Country::ENGLAND);
    ASSERT_EQ(english.size(), 3U);
    EXPECT_EQ(english.back()->getAgeString(), "-");
    // Once signed by the club, this icon must drop out of the next answer, while the other two
    // stay.
    career.club().addPlayer(english.back());
    english.pop_back();
    EXPECT_THAT(icons->getIconPlayersNotInPlayerTeam(5, Country::ENGLAND), testing::UnorderedElementsAreArray(english));
}

TEST(PlayerIcons, AnIconLeavesWithHisContractAndNeverAges) {
    TestCareer career;
    const auto& icons = career.game->playerIcons->icons;
    for (const int i : {0, 1}) {
        // The contracts end in 2023 and 2024, so closing the first season releases only the first
        // icon.
        icons[i]->currentContract = PlayerContract{1, 2023, 2023 + i};
        career.club().addPlayer(icons[i]);
    }
    career.club().onEndSeason(GameManager::currentSeason());
    EXPECT_THAT(career.club().formerPlayers, testing::ElementsAre(icons[0]));
    EXPECT_EQ(icons[1]->age, 0);
}

} // namespace
} // namespace kivo
