/*
 * Compares the main menu and preview headlines before the first match with those after the last
 * one. The season is held by reference, so the same object is read again once it has been played.
 */
#include "engagement/headlines/headlines.h"

#include "match/scorecard/scorecard.h"
#include "season/seasons/season.h"
#include "support/played_matches.h"
#include "support/test_career.h"

#include <gmock/gmock.h>

namespace kivo {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

TEST(Headlines, FollowTheSeasonToItsEnd) {
    const TestCareer career;
    const Season& season = GameManager::currentSeason();
    EXPECT_EQ(mainMenuHeadline(season), "Welcome to the start of the 2023 season!");
    EXPECT_THAT(previewHeadline(season),
                AllOf(StartsWith("Other games coming up:  "), EndsWith("; "), Not(HasSubstr(career.club().name))));

    playSeason();
    EXPECT_THAT(mainMenuHeadline(season), AllOf(StartsWith("Recent results: "), HasSubstr(career.club().name),
                                                EndsWith(" - " + season.scorecards.back()->getMatchSummary() + "; ")));
    // With no fixtures left the preview is empty, without even its opening words.
    EXPECT_EQ(previewHeadline(season), "");
}

} // namespace kivo
