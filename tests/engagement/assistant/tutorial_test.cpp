/*
 * Walks the tutorial through its steps by doing what each one waits for, and checks that a text is
 * handed out once and that the tutorial ends with the first year.
 */
#include "engagement/assistant/tutorial.h"

#include "club/sponsors/sponsoring.h"
#include "engagement/assistant/assistant.h"
#include "season/seasons/season_manager.h"
#include "support/test_career.h"

#include <gtest/gtest.h>

namespace kivo {

TEST(Tutorial, ItsStepsFollowWhatThePlayerHasDoneAndEachIsToldOnce) {
    const TestCareer career;
    Tutorial& tutorial = *career.game->tutorial;
    EXPECT_FALSE(tutorial.isTutorialInProgress());
    // A test career starts with the tutorial switched off, so it has to be enabled here.
    GameManager::tutorialDisabled = false;
    EXPECT_TRUE(tutorial.isTutorialInProgress());

    EXPECT_EQ(tutorial.takeTextToShow(), Assistant::TUTORIAL_VIEW_ROSTER);
    EXPECT_EQ(tutorial.takeTextToShow(), std::nullopt);
    tutorial.rosterViewed = true;
    EXPECT_EQ(tutorial.takeTextToShow(), Assistant::TUTORIAL_BUY_A_PLAYER);
    career.game->sendOnMarketPlayerBought();
    EXPECT_EQ(tutorial.takeTextToShow(), Assistant::TUTORIAL_SIGN_SPONSOR);
    career.game->sponsoring->signSponsor(SponsorSlotEnum::SLOT_3, {});
    EXPECT_EQ(tutorial.takeTextToShow(), Assistant::TUTORIAL_BEFORE_FIRST_MATCH);
    // A later year ends the tutorial, even though no match was played.
    ++career.game->seasonManager->currentYear;
    EXPECT_FALSE(tutorial.isTutorialInProgress());
}

} // namespace kivo
