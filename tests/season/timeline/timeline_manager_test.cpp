/*
 * Upgrades the stadium of a fresh career and checks that the timeline puts the new milestone at
 * index 0, before the appointment, with level 2 announced as 10000 people.
 */
#include "season/timeline/timeline_manager.h"

#include "core/team/stadium.h"
#include "season/career_fixture.h"

namespace kivo {
namespace {

TEST(Timeline, ListsMilestonesNewestFirstAndAStadiumByItsSeats) {
    const TestCareer career;
    Game& game = GameManager::game();
    game.stadium->level = 2;
    game.sendOnStadiumUpgraded();

    const auto& timeline = game.timelineManager->timeline;
    ASSERT_EQ(timeline.size(), 2);
    EXPECT_EQ(timeline[0].bannerText, "New capacity: 10000 people");
    EXPECT_EQ(timeline[1].description, "Mr. Manager appointed manager of " + game.playerTeam()->name);
}

} // namespace

} // namespace kivo
