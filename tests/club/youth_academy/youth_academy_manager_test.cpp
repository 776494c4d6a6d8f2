/*
 * Checks the academy's candidates, its timing and the way of a pupil from signing to the squad.
 * Time is passed in as a plain value, so hours go by without waiting. A list is made when it is
 * due, signing empties it, and the pupil then stays in his slot until he graduates.
 */
#include "club/youth_academy/youth_academy_manager.h"

#include "club/youth_academy/youth_player.h"
#include "core/career/timed_regeneration.h"
#include "support/test_career.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kivo {

TEST(YouthAcademy, ScoutsOfferThreeLocalsOfEverWiderPotential) {
    const TestCareer career;
    YouthAcademyManager& academy = *career.game->youthAcademyManager;
    // The lowest starts above and the highest below the expected values, so the first candidate
    // replaces both.
    std::array<std::pair<int, int>, 3> seen{{{100, 0}, {100, 0}, {100, 0}}};
    for (int i = 0; i < 1'500; ++i) {
        academy.generateNewPotentialYouthCandidates();
        ASSERT_EQ(academy.potentialYouthCandidates.size(), 3U);
        for (std::size_t place = 0; place < 3; ++place) {
            const YouthPlayer& youth = *academy.potentialYouthCandidates[place];
            EXPECT_EQ(youth.profile.nationality, career.club().country());
            EXPECT_EQ(youth.age, 18);
            seen[place] = {std::min(seen[place].first, youth.potentialAbility),
                           std::max(seen[place].second, youth.potentialAbility)};
        }
    }
    // The range belongs to the place in the list: each starts at 10, and the upper ends are 39, 59
    // and 89.
    EXPECT_EQ(seen, (std::array<std::pair<int, int>, 3>{{{10, 39}, {10, 59}, {10, 89}}}));
}

TEST(YouthAcademy, SigningACandidateSendsTheOthersAwayUntilTheNextPass) {
    const TestCareer career;
    YouthAcademyManager& academy = *career.game->youthAcademyManager;
    const DateTime start = DateTime{} + std::chrono::days(20'000);
    EXPECT_TRUE(regenerateIfDue(academy, start));
    // One second short of the 9'000 between lists, nothing new is made.
    EXPECT_FALSE(regenerateIfDue(academy, start + std::chrono::seconds(8'999)));

    // The pointer is copied, because signing clears the list it came from.
    const auto chosen = academy.potentialYouthCandidates.at(2);
    academy.signCandidate(0, chosen);
    EXPECT_EQ(academy.youthAcademySlots[0].player, chosen);
    EXPECT_TRUE(academy.potentialYouthCandidates.empty());
    EXPECT_TRUE(regenerateIfDue(academy, start + std::chrono::seconds(60)));
    // An empty list is filled after only 60 seconds, and the full interval counts again from that
    // moment.
    EXPECT_EQ(academy.nextRefreshTime(), start + std::chrono::seconds(60 + 9'000));

    // His hour begins when it is first looked at, and the slot is free again once he joins the squad.
    YouthAcademySlot& slot = academy.youthAcademySlots[0];
    EXPECT_EQ(slot.trainingTimeLeft(start + std::chrono::seconds(100)), std::chrono::seconds(3'600));
    // The first look came at 100, so the hour ends at 3'700; at 4'000 the time left is 0 and not
    // below.
    EXPECT_EQ(slot.trainingTimeLeft(start + std::chrono::seconds(4'000)), std::chrono::seconds(0));
    EXPECT_TRUE(academy.graduate(*chosen->generatePlayer()));
    EXPECT_FALSE(slot.player);
    EXPECT_EQ(slot.unlockTime, DateTime{});
}

} // namespace kivo
