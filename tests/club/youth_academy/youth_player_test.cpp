/*
 * Draws one youth player and checks that his rating rises with the academy's level while he is a
 * candidate. Once he has been made into a player, the expected rating is that player's own.
 */
#include "club/youth_academy/youth_player.h"

#include "club/youth_academy/youth_academy_manager.h"
#include "core/player/player.h"
#include "support/test_career.h"

#include <gtest/gtest.h>

namespace kivo {

TEST(YouthPlayer, TheAcademyCountsForHalfOfHisRatingUntilHeBecomesAPlayer) {
    const TestCareer career;
    YouthAcademyManager& academy = *career.game->youthAcademyManager;
    const auto youth = YouthPlayer::generateYouthPlayer(Country::IRELAND, 89);
    EXPECT_EQ(youth->getPlayerOverallPotential(academy), 50);
    const auto player = youth->generatePlayer();
    EXPECT_EQ(player->name(), youth->profile.playerName());
    EXPECT_EQ(player->age, 18);

    academy.currentLevel = YouthAcademyManager::MAX_ACADEMY_LEVEL;
    EXPECT_EQ(youth->getPlayerOverallPotential(academy), 94);
    // A repeated call hands back the player already made instead of making a second one.
    EXPECT_EQ(youth->generatePlayer(), player);
    EXPECT_EQ(youth->expectedRating(academy), player->getOVR());
}

} // namespace kivo
