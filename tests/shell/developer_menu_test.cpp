/*
 * Opens the developer menu through its button and checks what its entries do to the flags, the
 * clock, the log display and the career. The menu exists only for a game started in developer
 * mode. The entries are tapped in sequence on one running game, so later ones work on what earlier
 * ones left behind. Results are read from the career itself once the scripts have run.
 */
#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/player/player.h"
#include "core/team/team.h"
#include "playtest/playtest.h"
#include "season/seasons/season.h"
#include "season/tournaments/tournament_manager.h"
#include "shell/ticker/forty_two_prefab.h"

#include <QDir>
#include <gmock/gmock.h>

namespace kivo {

TEST(DeveloperMenu, IsOutOfReachInANormalRun) {
    Playtest game;
    game.run("open main_menu\ndismiss");
    EXPECT_FALSE(game.canTap("Developer menu"));
}

TEST(DeveloperMenu, SetsTheFlagsAndTheClock) {
    Playtest game({.isDeveloperMode = true});
    // The second time typed cannot be parsed. The check of the clock below shows that the first
    // one stays in force.
    game.run(R"(
        open main_menu
        dismiss
        tap "Developer menu"
        tap "No injuries"
        tap "Show frame time and errors"
        expect "16.7 ms (60 fps"
        type "Trusted time" "2031-05-04T10:00:00Z"
        tap Set
        type "Trusted time" "next Tuesday"
        tap Set
        tap Screenshot
    )");
    game.galleryShot("overlay_developer_menu");
    EXPECT_TRUE(GameManager::disableInjuries);
    // The clock keeps running after it is set, so it is compared by the hour.
    EXPECT_EQ(std::chrono::floor<std::chrono::hours>(FortyTwoPrefab::get().currentDatetime),
              dateOf(2031, 5, 4) + std::chrono::hours(10));

    game.run("tap Close\nexpect \"Daily Rewards\"\ndismiss\nwait 9.2");
    // Logged after the error display was switched on, so it has to appear on the screen until it
    // is cleared.
    logging::error("Something broke");
    game.run("expect \"Something broke\"\ntap Clear\nabsent \"Something broke\"");
    // The gallery's own picture does not count here: the one file comes from the Screenshot entry.
    EXPECT_EQ(QDir(game.dataFolder() + "/screenshots", "s_*.png").count(), 1U);
}

TEST(DeveloperMenu, TakesShortcutsThroughACareer) {
    Playtest game({.edition = "bailcraft", .isDeveloperMode = true});
    game.run(R"(
        open market
        wait 2
        tap "Developer menu"
        tap "Sign a player"
        tap "Renew contracts"
        tap "Retire a player"
        tap "Transfer offer"
        tap "Weekend points"
        tap "Simulate match"
        scene scorecard
        tap Next
        scene attribute_growth
    )");
    const Game& career = GameManager::game();
    const Player& first = *career.playerTeam()->players.front();
    EXPECT_EQ(career.playerTeam()->getSquadSize(), 12);
    // The retirement entry comes after the renewal and has the last word on the first player: his
    // contract ends this year, and until then he still counts among the 12.
    EXPECT_EQ(first.currentContract->yearContractExpiring, career.currentYear());
    EXPECT_TRUE(first.currentContract->isPlanningToRetireAtEndOfContract);
    // Exactly the number of points that entering the weekend tournament costs.
    EXPECT_EQ(career.tournamentManager->weekendQualificationPoints(), 100);

    game.run("dismiss\ntap \"Developer menu\"\ntap \"Simulate season\"\nscene end_season");
    EXPECT_TRUE(career.currentSeason()->isEndOfSeason());
    game.run("dismiss\ntap \"Developer menu\"\ntap \"Champions league\"\nscene champions_league");
    // The simulated season has to be over first, and the champions league then becomes the current
    // season.
    EXPECT_TRUE(career.currentSeason()->division->isChampionsLeague());
}

} // namespace kivo
