#include "core/saves/save_game_checkpoint.h"
#include "long_career.h"
#include "own_process.h"
#include "platform/text.h"
#include "shell/navigation/scene.h"
#include "timed_frames.h"

// The screens in a career of twenty seasons, drawn by the software renderer.
namespace kivo {
namespace {

// The screen's first opening of a run, which includes reading its layout and its pictures. What it loads or builds in
// the two seconds that follow shows in its slowest later frame.
Figures openScreen(const QStringList& arguments) {
    const Scene& scene = Scene::parseScene(arguments.at(1).toStdString());
    LongCareer career(arguments.at(0));
    if (scene == Scene::MAIN_MENU) {
        career.game.tap("Continue");
        career.game.waitUntil([] { return Scene::currentScene() == Scene::MAIN_MENU; });
    } else {
        career.continueToMainMenu();
        giveEveryScreenItsInputs();
        prepareFor(scene);
        Scene::load(scene);
    }
    const Cost opening = drawFrame(career.game);
    double slowestLater = 0;
    for (int frame = 0; frame < 120; ++frame) {
        slowestLater = std::max(slowestLater, drawFrame(career.game).cpu);
    }
    SaveGameCheckpoint::yesPleaseSave = false;
    return {{"ms", opening.wall}, {"cpu_ms", opening.cpu}, {"later_frame_cpu_ms", slowestLater}};
}
const OwnProcess OPENING("opening", openScreen);

void OpenScreen(benchmark::State& state) {
    const std::string name(Scene::getAllScenes().at(state.range())->name);
    state.SetLabel(name);
    OPENING.measure(state, {longCareerSave(), qs(name)});
}
BENCHMARK(OpenScreen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Apply([](auto* benchmark) {
    const auto scenes = Scene::getAllScenes();
    for (std::size_t index = 0; index < scenes.size(); ++index) {
        if (!scenes[index]->layout.empty()) {
            benchmark->Arg(static_cast<std::int64_t>(index));
        }
    }
});

// Coming back to the main menu after a change. The career is encoded before the frame, and written while "Saving..."
// shows; the time ends when the file is safe on the disk.
void OpenMainMenuAndSave(benchmark::State& state) {
    LongCareer career;
    career.continueToMainMenu();
    double cpu = 0;
    for ([[maybe_unused]] auto iteration : state) {
        career.game.run("dismiss\nopen finances_landing\nwait 1");
        SaveGameCheckpoint::yesPleaseSave = true;
        Scene::load(Scene::MAIN_MENU);
        const Cost cost = drawFrame(career.game);
        state.SetIterationTime(cost.wall / 1000);
        cpu += cost.mainThreadCpu;
    }
    state.counters["first_frame_cpu_ms"] = {cpu, benchmark::Counter::kAvgIterations};
}
BENCHMARK(OpenMainMenuAndSave)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// Every innings that the club's players have ever played, at 1,200 units a second.
void ScrollLongestList(benchmark::State& state) {
    LongCareer career;
    career.continueToMainMenu();
    career.game.run("tap Statistics\ntap @season\ntap \"All Time\"\ntap @statistic\ntap \"Highest Scores\"\nwait 1.2");
    QQuickItem& list = *sight::find("@leaders");
    state.counters["rows"] = list.property("count").toInt();
    drawFrames(state, career.game, [&] { list.setProperty("contentY", list.property("contentY").toReal() + 20); });
}
BENCHMARK(ScrollLongestList)->Unit(benchmark::kMillisecond)->Iterations(600);

} // namespace
} // namespace kivo
