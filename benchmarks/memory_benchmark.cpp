#include "core/saves/save_game_checkpoint.h"
#include "long_career.h"
#include "own_process.h"
#include "shell/navigation/scene.h"

#include <QElapsedTimer>

#include <algorithm>
#include <fstream>

namespace kivo {
namespace {

// A line of the kernel's account of this process: "VmRSS:" is what is resident, and "VmHWM:" the most that ever was.
double megabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field;) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes * 1024 / 1e6;
}

// All the screens but those that leave the career, or need a match or a season to be played for them.
std::vector<const Scene*> screensOfTheTour() {
    const std::array leftOut{&Scene::SPLASH,           &Scene::START_MENU_VANTRELL, &Scene::START_MENU_BAILCRAFT,
                             &Scene::BATTING_VIEW,     &Scene::BOWLING_VIEW,        &Scene::BATTING_LINEUP,
                             &Scene::FIELDING_TACTICS, &Scene::ATTRIBUTE_GROWTH,    &Scene::END_SEASON};
    std::vector<const Scene*> tour;
    std::ranges::copy_if(Scene::getAllScenes(), std::back_inserter(tour), [&](const Scene* scene) {
        return !scene->layout.empty() && std::ranges::count(leftOut, scene) == 0;
    });
    return tour;
}

Figures changeScreens(const QStringList& arguments) {
    LongCareer career(arguments.at(0));
    Playtest& game = career.game;
    career.continueToMainMenu();
    const std::vector<const Scene*> tour = screensOfTheTour();
    // In whole tours, so that every figure is taken on the same screen.
    const auto change = [&](std::size_t times) {
        for (std::size_t made = 0; made < times || made % tour.size() != 0; ++made) {
            giveEveryScreenItsInputs();
            // So that every visit to the main menu saves.
            SaveGameCheckpoint::yesPleaseSave = true;
            Scene::load(*tour.at(made % tour.size()));
            game.wait(1.2);
            game.picture();
            game.logLines.clear();
            game.soundsPlayed.clear();
        }
    };
    Figures figures{{"MB_at_main_menu", megabytes("VmRSS:")}};
    change(2 * tour.size());
    figures["MB_after_two_tours"] = megabytes("VmRSS:");
    QElapsedTimer timer;
    timer.start();
    change(1000);
    figures["ms"] = static_cast<double>(timer.elapsed());
    figures["MB_1000_changes_later"] = megabytes("VmRSS:");
    figures["MB_peak"] = megabytes("VmHWM:");
    return figures;
}
const OwnProcess MEMORY("memory", changeScreens);

void MemoryOverScreenChanges(benchmark::State& state) {
    MEMORY.measure(state, {longCareerSave()});
}
BENCHMARK(MemoryOverScreenChanges)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace
} // namespace kivo
