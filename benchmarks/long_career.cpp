/*
 * Plays a long career once per process and runs games on copies of its save. longCareerSave
 * returns the path of the file, and LongCareer copies that file into a folder of its own before
 * its game starts, so one run cannot change what the next one reads. To show other screens,
 * continue to the main menu, then call giveEveryScreenItsInputs, then prepareFor, which reads the
 * fixture that the former stored.
 */
#include "long_career.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/player/player.h"
#include "core/saves/save_game_app_state_definition.h"
#include "core/team/team.h"
#include "match/controller/match_controller.h"
#include "match/sides/bowling_lineup.h"
#include "season/seasons/season.h"
#include "season/seasons/season_manager.h"
#include "season/tournaments/tournament_manager.h"
#include "shell/navigation/navigation.h"
#include "shell/screen/debug_career.h"
#include "support/played_matches.h"

namespace kivo {
namespace {

constexpr auto SAVE_FILE = "savedGames.gd";

PlaytestOptions withCopyOf(const QString& saveFile, const QTemporaryDir& folder) {
    QFile::copy(saveFile, folder.filePath(SAVE_FILE));
    return {.dataFolder = folder.path(), .size = LARGEST_FIRST_WINDOW};
}

} // namespace

// The static folder lasts until the process ends, so a measuring process can read the file while
// its parent waits. The file itself marks the career as already played: a second call finds it and
// skips the seasons.
QString longCareerSave() {
    static const QTemporaryDir folder;
    if (!QFile::exists(folder.filePath(SAVE_FILE))) {
        const Playtest game({.dataFolder = folder.path()});
        installDebugCareer();
        playEightClubSeasons(20);
        // giveEveryScreenItsInputs takes the first scorecard of the current season, and front()
        // needs a list that is not empty, so a round of the new season is played before saving.
        GameManager::seasonManager().initNewSeason();
        playRound();
        SaveGameAppStateDefinition::definition.saveGameNow();
    }
    return folder.filePath(SAVE_FILE);
}

// The folder is declared before the game in the struct, so it exists when the copy is made and
// outlives the game.
LongCareer::LongCareer(const QString& saveFile) : game(withCopyOf(saveFile, folder)) {
    game.run("expect Continue\ndismiss");
    game.picture();
}

void LongCareer::continueToMainMenu() {
    game.run("tap Continue\nscene main_menu\ndismiss");
    game.picture();
}

void giveEveryScreenItsInputs() {
    Game& career = GameManager::game();
    const auto player = career.playerTeam()->players.front();
    const auto fixture = career.currentSeason()->getPlayerNextGame();
    player->transferInterest = TransferInterest::getTransferInterestForPlayer(*player);
    career.bowlingLineup->assignDefaultBowlingLineup(career.playerTeam()->getStartingEleven());

    SceneInputs& inputs = sceneInputs();
    inputs.playerSelect = {.playersToLoad = career.playerTeam()->players, .callback = [](const auto&) {}};
    inputs.scorecard = {career.currentSeason()->scorecards.front(), {}, "Back"};
    inputs.pickCity.leaguePicked = LeagueType::INDIA;
    inputs.buildTeamBailcraft = {Location::DELHI, LeagueType::INDIA};
    inputs.preview.item = inputs.selectLineup.calendarItem = fixture;
    inputs.tournamentView.tournament = career.tournamentManager->advance(TournamentKind::DAILY, PlaytestOptions().now);
    inputs.rosterOtherTeam.teamToLoad = career.divisions().back()->teams.front();
    inputs.playerContract.player = inputs.transferNegotiation.player = inputs.playerStats.player = player;
    inputs.playerView.playerToLoad = inputs.customAvatar.playerToLoad = player;
}

void prepareFor(const Scene& scene) {
    const bool isInMatch = scene == Scene::BATTING_VIEW || scene == Scene::BOWLING_VIEW ||
                           scene == Scene::BATTING_LINEUP || scene == Scene::FIELDING_TACTICS;
    // Null until giveEveryScreenItsInputs has run; the match branch dereferences it.
    const auto fixture = sceneInputs().preview.item;
    if (isInMatch) {
        const Team& club = *GameManager::game().playerTeam();
        // The clubs are compared by address: if the user's club is at home the opponent is the
        // away team, otherwise the home team.
        const Team& opponent = fixture->homeTeam.get() == &club ? *fixture->awayTeam : *fixture->homeTeam;
        const bool bats = scene == Scene::BATTING_VIEW || scene == Scene::BATTING_LINEUP;
        // The second argument is the side that bats, so the bowling view and the fielding tactics
        // pass the opponent.
        MatchController::create(fixture, bats ? club : opponent)->startUserGame();
    } else if (scene == Scene::ATTRIBUTE_GROWTH) {
        playRound();
        // Read after playRound, so that the screen gets the controller which that round left
        // behind.
        sceneInputs().attributeGrowth.controller = MatchController::currentMatchController;
    } else if (scene == Scene::END_SEASON) {
        playSeason();
    }
}

} // namespace kivo
