/*
 * Checks how the divisions are filled, how clubs move between them and what their rules say.
 * Divisions run from the first to the lowest, and the user's club starts in the last. Movement is
 * tested by calling processEndOfSeasonDivsionChanges directly on a finished season, which shows
 * the clubs' lists before a new season is made.
 */
#include "season/career_fixture.h"

namespace kivo {
namespace {

using testing::ElementsAre;

TEST(Division, ANewCareerStartsAtTheBottomAmongTheWeakestClubs) {
    const TestCareer career;
    const auto& divisions = GameManager::game().divisions();
    EXPECT_EQ(GameManager::currentSeason().division, divisions.back());
    EXPECT_TRUE(divisions.back()->teams.front()->isUserTeam());
    for (std::size_t lower = 1; lower < divisions.size(); ++lower) {
        // Compares just the clubs at the seam: the last of the lower list with the first of the
        // one above.
        EXPECT_LE(divisions[lower]->teams.back()->getTeamAbility(), divisions[lower - 1]->teams[0]->getTeamAbility());
    }
    // Index 0 is filler, so places count from 1: winning brings 2 and coming fourth costs 2.
    EXPECT_THAT(divisions.back()->reputationChange, ElementsAre(0, 2, 1, -1, -2));
    EXPECT_EQ(divisions.front()->getWinningsForPosition(1), 900'000);
    EXPECT_EQ(divisions.front()->getWinningsForPosition(8), 550'000);
}

TEST(Division, TheBestGoUpAndTheWorstGoDownWhileTheFinishedSeasonKeepsItsClubs) {
    const TestCareer career(LeagueType::AUSTRALIA);
    auto divisions = GameManager::game().divisions();
    // All are equally able, so the earliest in each list move.
    for (const auto& division : divisions) {
        for (const auto& club : division->teams) {
            setSkills(*club, 50);
        }
    }
    // Copies, because the call below rewrites these lists.
    const auto top = divisions[0]->teams;
    const auto middle = divisions[1]->teams;
    const auto bottom = divisions[2]->teams;
    finishSeasonInPlace(1);

    Division::processEndOfSeasonDivsionChanges(GameManager::currentSeason(), divisions);
    EXPECT_THAT(divisions[0]->teams, ElementsAre(top[1], top[2], top[3], top[4], top[5], middle[0]));
    // The middle division loses its first club upwards and its second downwards, and gains the
    // winner of the bottom and top[0], so it still has six.
    EXPECT_THAT(divisions[1]->teams, ElementsAre(middle[2], middle[3], middle[4], middle[5], bottom[0], top[0]));
    EXPECT_THAT(divisions[2]->teams, ElementsAre(bottom[1], bottom[2], bottom[3], middle[1]));
    EXPECT_EQ(GameManager::currentSeason().teams(), bottom);
}

TEST(Division, ItsRulesSayOnlyWhatAppliesToIt) {
    const TestCareer career(LeagueType::AUSTRALIA);
    GameManager::game().currencyType = CurrencyType::DOLLAR;
    const auto& divisions = GameManager::game().divisions();
    EXPECT_THAT(divisions[1]->getDivisonRules(),
                ElementsAre("1. First place gets promoted to Division 1", "2. Last place gets relegated to Division 3",
                            "3. Prize Money: $350,000 - $600,000", "4. Points: Win - 3; Tie - 1; Loss - 0."));
    EXPECT_EQ(divisions[0]->getDivisonRules().front(), "1. Top 2 teams qualify for the CL");
    EXPECT_EQ(divisions[2]->getDivisonRules().size(), 3);
}

} // namespace

} // namespace kivo
