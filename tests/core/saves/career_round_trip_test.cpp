#include "club/training/training.h"
#include "core/money/bank.h"
#include "foundation/archive/object_graph.h"
#include "foundation/random.h"
#include "match/scorecard/scorecard.h"
#include "season/seasons/season.h"
#include "season/seasons/season_manager.h"
#include "support/busy_career.h"
#include "support/played_matches.h"
#include "support/test_career.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kivo {
namespace {

// Plays on to the end of the next season, and returns all that the career then holds.
std::string playOn(const std::shared_ptr<Game>& game) {
    GameManager::currentGame = game;
    rng::seed(99);
    playSeason();
    game->seasonManager->initNewSeason();
    playSeason();
    // Loading a career unlocks its training facility.
    game->training->isUnlocked = true;
    return encodeGraph(*game);
}

} // namespace

TEST(SavedCareer, ItsClubsAndPlayersAreStillShared) {
    const TestCareer career;
    useEveryFeature();
    playRound();
    const auto read = decodeGraph<Game>(encodeGraph(*career.game));

    const Team& club = *read->playerTeam();
    EXPECT_EQ(club.name, career.club().name);
    EXPECT_TRUE(read->currentSeason()->scorecards.at(0)->isTeamPlaying(club));
    EXPECT_TRUE(club.hasPlayer(*read->training->getCurrentPlayersBeingTrained().at(0)));
    EXPECT_EQ(std::ranges::count(read->gameStateProcessors, std::shared_ptr<GameStateProcessor>(read->bank)), 1);
    EXPECT_EQ(read->gameStateProcessors.size(), career.game->gameStateProcessors.size());
}

// A field that a class forgot to list makes the two careers drift apart.
TEST(SavedCareer, ItPlaysOnExactlyAsTheOriginalDoes) {
    for (const LeagueType league : {LeagueType::VANTRELL, LeagueType::UNITED_KINGDOM}) {
        const TestCareer career(league);
        playSeason();
        career.game->seasonManager->initNewSeason();
        useEveryFeature();
        playRound();
        playRound();
        const auto read = decodeGraph<Game>(encodeGraph(*career.game));

        EXPECT_TRUE(playOn(read) == playOn(career.game));
    }
}

} // namespace kivo
