#include "app/application.h"
#include "core/edition/vantrell_app_config.h"
#include "long_career.h"
#include "shell/navigation/scene.h"

#include <QEventLoop>
#include <QProcess>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <ctime>

// These two run a real window in real time, unlike those that use `Playtest`.
namespace kivo {
namespace {

void runEventsFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// From starting the executable until it logs the visit to its splash, which is two frames after the first.
void FirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        const QTemporaryDir folder;
        QProcess game;
        game.start(QCoreApplication::applicationDirPath() + "/vantrell", {"--data", folder.path()});
        QFile log(folder.filePath("log.txt"));
        while (!(log.isOpen() || log.open(QIODevice::ReadOnly)) || !log.readAll().contains("splash")) {
            if (game.waitForFinished(1) || game.state() == QProcess::NotRunning) {
                state.SkipWithError("The game did not start");
                return;
            }
        }
        game.kill();
        game.waitForFinished();
    }
}
BENCHMARK(FirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The share of a core that a screen takes while nobody touches it.
void LeftAlone(benchmark::State& state, const Scene* scene) {
    constexpr int SECONDS = 3;
    const QTemporaryDir folder;
    QQuickWindow window;
    window.resize(LARGEST_FIRST_WINDOW);
    Application application(window, {.edition = std::make_shared<VantrellAppConfig>(), .dataFolder = folder.path()});
    application.frames().runInRealTime();
    window.show();
    Scene::load(*scene);
    runEventsFor(500);
    // The first visit brings the coach's help, and the second shows the screen itself.
    Scene::reload();
    runEventsFor(2000);
    for (auto _ : state) {
        const std::clock_t before = std::clock();
        runEventsFor(SECONDS * 1000);
        state.counters["percent_of_a_core"] =
            100.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC / SECONDS;
    }
}
BENCHMARK_CAPTURE(LeftAlone, still_screen, &Scene::ROSTER_USER)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(LeftAlone, moving_headline, &Scene::MAIN_MENU)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace kivo
