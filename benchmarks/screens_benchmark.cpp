#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/player/player.h"
#include "core/saves/save_game_app_state_definition.h"
#include "core/saves/save_game_checkpoint.h"
#include "core/team/team.h"
#include "match/controller/match_controller.h"
#include "match/sides/bowling_lineup.h"
#include "platform/text.h"
#include "playtest/playtest.h"
#include "season/seasons/season.h"
#include "season/seasons/season_manager.h"
#include "season/tournaments/tournament_manager.h"
#include "shell/navigation/navigation.h"
#include "shell/screen/debug_career.h"
#include "support/played_matches.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <fstream>
#include <unistd.h>

// The screens in a career of twenty seasons, drawn whole by the software renderer.
namespace kivo {
namespace {

// The career is saved and continued, so that the game holds it as a player's would.
void continueLongCareer(Playtest& game) {
    installDebugCareer();
    playEightClubSeasons(20);
    GameManager::seasonManager().initNewSeason();
    playRound();
    SaveGameAppStateDefinition::definition.saveGameNow();
    game.run("restart\nexpect Continue\ndismiss\ntap Continue\nscene main_menu\ndismiss");
}

void giveEveryScreenItsInputs() {
    Game& career = GameManager::game();
    const auto player = career.playerTeam()->players.front();
    const auto fixture = career.currentSeason()->getPlayerNextGame();
    player->transferInterest = TransferInterest::getTransferInterestForPlayer(*player);
    career.bowlingLineup->assignDefaultBowlingLineup(career.playerTeam()->getStartingEleven());

    SceneInputs& inputs = sceneInputs();
    inputs.playerSelect.playersToLoad = career.playerTeam()->players;
    inputs.scorecard = {career.currentSeason()->scorecards.front(), {}, "Back"};
    inputs.pickCity.leaguePicked = LeagueType::INDIA;
    inputs.buildTeamBailcraft = {Location::DELHI, LeagueType::INDIA};
    inputs.preview.item = inputs.selectLineup.calendarItem = fixture;
    inputs.tournamentView.tournament = career.tournamentManager->advance(TournamentKind::DAILY, PlaytestOptions().now);
    inputs.rosterOtherTeam.teamToLoad = career.divisions().back()->teams.front();
    inputs.playerContract.player = inputs.transferNegotiation.player = inputs.playerStats.player = player;
    inputs.playerView.playerToLoad = inputs.customAvatar.playerToLoad = player;
}

// Leaves the career as that screen expects to find it.
void prepareFor(const Scene& scene) {
    const bool isInMatch = scene == Scene::BATTING_VIEW || scene == Scene::BOWLING_VIEW ||
                           scene == Scene::BATTING_LINEUP || scene == Scene::FIELDING_TACTICS;
    const auto fixture = sceneInputs().preview.item;
    if (isInMatch) {
        const Team& club = *GameManager::game().playerTeam();
        const Team& opponent = fixture->homeTeam.get() == &club ? *fixture->awayTeam : *fixture->homeTeam;
        const bool bats = scene == Scene::BATTING_VIEW || scene == Scene::BATTING_LINEUP;
        MatchController::create(fixture, bats ? club : opponent)->startUserGame();
    } else if (scene == Scene::ATTRIBUTE_GROWTH) {
        playRound();
        sceneInputs().attributeGrowth.controller = MatchController::currentMatchController;
    } else if (scene == Scene::END_SEASON) {
        playSeason();
    }
}

double millisecondsToOpen(Playtest& game, const Scene& scene) {
    QElapsedTimer timer;
    timer.start();
    Scene::load(scene);
    game.frame();
    game.picture();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

double residentMegabytes() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// Each screen's first opening of a run, which includes reading its layout.
void OpenScreen(benchmark::State& state) {
    const Scene& scene = *Scene::getAllScenes().at(state.range());
    state.SetLabel(std::string(scene.name));
    static const QTemporaryDir folder;
    Playtest game({.dataFolder = folder.path()});
    if (QFile::exists(folder.filePath("savedGames.gd"))) {
        game.run("expect Continue\ndismiss\ntap Continue\nscene main_menu\ndismiss");
    } else {
        continueLongCareer(game);
    }
    giveEveryScreenItsInputs();
    prepareFor(scene);
    game.picture();
    for (auto _ : state) {
        state.SetIterationTime(millisecondsToOpen(game, scene) / 1000);
    }
    SaveGameCheckpoint::yesPleaseSave = false;
}
BENCHMARK(OpenScreen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Apply([](auto* benchmark) {
    const auto scenes = Scene::getAllScenes();
    for (std::size_t index = 0; index < scenes.size(); ++index) {
        if (!scenes[index]->layout.empty()) {
            benchmark->Arg(static_cast<std::int64_t>(index));
        }
    }
});

// Every innings that the club's players have ever played, at 1,200 units a second.
void ScrollLongestList(benchmark::State& state) {
    Playtest game;
    continueLongCareer(game);
    game.run("tap Statistics\ntap @season\ntap \"All Time\"\ntap @statistic\ntap \"Highest Scores\"\nwait 1.2");
    QQuickItem& list = *sight::find("@leaders");
    state.counters["rows"] = list.property("count").toInt();
    for (auto _ : state) {
        list.setProperty("contentY", list.property("contentY").toReal() + 20);
        game.frame();
        game.picture();
    }
}
BENCHMARK(ScrollLongestList)->Unit(benchmark::kMillisecond)->Iterations(600);

// Run it alone for true figures: the benchmarks before it leave their own mark on the process.
void MemoryOverScreenChanges(benchmark::State& state) {
    const std::array tour{&Scene::MAIN_MENU, &Scene::ROSTER_USER, &Scene::MARKET,    &Scene::STATISTICS,
                          &Scene::STADIUM,   &Scene::CALENDAR,    &Scene::STANDINGS, &Scene::TRAINING,
                          &Scene::SCORECARD, &Scene::PREVIEW};
    Playtest game;
    continueLongCareer(game);
    giveEveryScreenItsInputs();
    const auto change = [&](std::size_t times) {
        for (std::size_t made = 0; made < times; ++made) {
            Scene::load(*tour.at(made % tour.size()));
            game.wait(1.2);
            game.picture();
        }
        game.logLines.clear();
        game.soundsPlayed.clear();
    };
    change(200);
    state.counters["MB_at_first"] = residentMegabytes();
    for (auto _ : state) {
        change(1000);
    }
    state.counters["MB_after_1000"] = residentMegabytes();
}
BENCHMARK(MemoryOverScreenChanges)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace kivo
