/*
 * Plays one career through the screens: up to Division 1, through a league season, into the
 * Champions League, over a save, and on to the next league year. The steps depend on one another,
 * as each script starts from the scene where the last one stopped. Between them the test reads
 * GameManager directly, to compare what is shown with the state of the game.
 */
#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/player/player.h"
#include "core/team/team.h"
#include "platform/text.h"
#include "playtest/playtest.h"
#include "playtest/season_player.h"
#include "season/career_fixture.h"

namespace kivo {

TEST(ChampionsLeagueScreens, TheChampionsPlayItInTheAutumnAndReturnToTheLeagueNextYear) {
    Playtest game({.edition = "bailcraft"});
    game.runFile("journeys/steps/new_career_bailcraft.play");
    climbToFirstDivision();
    // Set after the climb, which writes its results and needs no skill; the season that follows is
    // really played.
    setSkills(*GameManager::game().playerTeam(), Skill::MAX_SKILL);
    playSeason();
    // Kept because the Champions League shares this year and the league season after it takes the
    // next.
    const int year = GameManager::game().currentYear();

    game.run("open standings\ndismiss\nexpect \"Champions League\"\nexpect Relegation\nwait 3");
    game.galleryShot("standings_first_division");
    game.run(R"(
        open match_center
        dismiss
        tap "Finish Season"
        expect "Total Cash"
        wait 8
        dismiss
        tap "End Season"
        scene champions_league
        expect "Congratulations on qualifying"
        dismiss
    )");
    game.galleryShot("champions_league");
    for (const auto& club : GameManager::currentSeason().teams()) {
        EXPECT_TRUE(game.shows(qs(club->name))) << club->name;
    }
    game.run("tap \"Start Season\"\nscene main_menu\ndismiss");
    game.wait(3);
    game.galleryShot("main_menu_champions_league");

    game.run("tap @standings\ndismiss");
    game.expect(QString("%1: Champions League").arg(year));
    EXPECT_FALSE(game.shows("Promotion") || game.shows("Relegation"));
    game.galleryShot("standings_champions_league");
    game.run("back\ndismiss\ntap Calendar\ndismiss\nscene calendar");
    EXPECT_THAT(sight::texts(), testing::Contains("Next match")) << "it opens below the spring's fixtures";
    game.galleryShot("calendar_champions_league");
    game.run("back\ndismiss\ntap \"Match Center\"\nexpect \"Round 1 of 14\"");
    game.galleryShot("match_center_champions_league");

    // The foreign clubs belong to no league, and must survive a save all the same.
    game.run("back\nscene main_menu");
    game.runFile("journeys/steps/save_and_continue.play");
    playSeasons(game, 1);

    const auto& seasons = GameManager::seasons();
    // The last entry is the league season that has just begun, so the finished autumn one stands
    // before it.
    const Season& autumn = *seasons.at(seasons.size() - 2);
    EXPECT_TRUE(autumn.division->isChampionsLeague() && autumn.isPrizeAwarded);
    EXPECT_EQ(autumn.year, year);
    game.run("tap @standings\ndismiss");
    game.expect(QString("%1: Division 1").arg(year + 1));
    game.run("back\ndismiss\ntap @seasons\ndismiss\nexpect Promoted");
    game.galleryShot("seasons");
}

} // namespace kivo
