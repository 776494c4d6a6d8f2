/*
 * Forks a process that saves the career in a loop, kills it at a random moment and checks what the
 * files then hold. The child writes one byte to a pipe after each save, so the parent can count
 * finished saves even once the child is dead. That count, added to the points before the fork,
 * predicts the points in the careers' file. Each round starts from the points read back in the
 * round before.
 */
#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/saves/rando_shit_app_state_definition.h"
#include "core/saves/save_game_app_state_definition.h"
#include "foundation/archive/archive_format.h"
#include "foundation/archive/object_graph.h"
#include "foundation/safe_file.h"
#include "support/temporary_folder.h"
#include "tortures.h"

#include <fmt/core.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>
#include <unistd.h>

namespace kivo {
namespace {

using Clock = std::chrono::steady_clock;

// The career's points number its saves.
void saveAgain() {
    ++GameManager::game().points;
    SaveGameAppStateDefinition::definition.saveGameNow();
}

bool isCareersFileHalfWritten() {
    return std::filesystem::exists(SaveGameAppStateDefinition::definition.getProductionStoragePath() + "_temp");
}

// Returns how many saves the process had reported as done, a byte for each, when it was killed.
int killWhileSaving(Clock::duration after, bool soonerIfWriting) {
    std::array<int, 2> ends{};
    const pid_t saver = ::pipe(ends.data()) == 0 ? ::fork() : -1;
    if (saver < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot start a process");
    }
    const auto [readEnd, writeEnd] = ends;
    if (saver == 0) {
        ::close(readEnd);
        // The byte goes out only after the save returns, so a kill between the two leaves one save
        // on disk that was not reported.
        do {
            saveAgain();
        } while (::write(writeEnd, "+", 1) == 1);
        ::_exit(1);
    }
    ::close(writeEnd);

    // The wait begins after a first save, so that starting the process does not use it up.
    char report = 0;
    int savesDone = static_cast<int>(::read(readEnd, &report, 1));
    const auto deadline = Clock::now() + after;
    while (Clock::now() < deadline && !(soonerIfWriting && isCareersFileHalfWritten())) {
        std::this_thread::yield();
    }
    ::kill(saver, SIGKILL);
    int status = 0;
    ::waitpid(saver, &status, 0);
    // Bytes already sent outlive the child in the pipe. The loop ends because the parent has
    // closed its own write end; otherwise the last read would block for ever.
    while (::read(readEnd, &report, 1) == 1) {
        ++savesDone;
    }
    ::close(readEnd);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
        throw std::runtime_error("the saving process ended by itself");
    }
    return savesDone;
}

template <class Entity>
std::shared_ptr<Entity> readBack(const AppStateDefinition& store) {
    return decodeGraph<Entity>(
        safe_file::read(store.getProductionStoragePath(), archive_format::MAX_FILE_SIZE).value());
}

} // namespace

bool survivesKills(int rounds, std::mt19937& random) {
    const TemporaryFolder folder;
    GameManager::persistentPath = folder.path();
    auto& device = RandoShitAppStateDefinition::definition;
    const auto& careers = SaveGameAppStateDefinition::definition;
    device.getEntity();

    const auto start = Clock::now();
    saveAgain();
    // The wait is anything from zero to twice the time of one measured save, so that kills fall at
    // different stages of saving.
    std::uniform_int_distribution<Clock::rep> moment(0, 2 * (Clock::now() - start).count());

    int& points = GameManager::game().points;
    int killedInAWrite = 0;
    for (int round = 1; round <= rounds; ++round) {
        try {
            // Writing is a small part of a save, so every other kill lies in wait for it.
            const int lastDone = points + killWhileSaving(Clock::duration(moment(random)), round % 2 == 0);
            readBack<RandoShitAppStateEntity>(device);
            // The child raised the points only in its own copy of memory, so the parent must take
            // them from the file.
            points = readBack<SaveGameAppStateEntity>(careers)->game1->points;
            // With 7 points before the fork and 3 bytes counted, the file may hold 10 or 11.
            if (points != lastDone && points != lastDone + 1) {
                throw std::runtime_error(fmt::format("save {} was done, but the file holds {}", lastDone, points));
            }
        } catch (const std::exception& error) {
            fmt::print("Kill {} lost a save: {}\n", round, error.what());
            return false;
        }
        killedInAWrite += isCareersFileHalfWritten() ? 1 : 0;
    }
    fmt::print("{} kills, {} of them with the careers' file half written: none lost\n", rounds, killedInAWrite);
    return true;
}

} // namespace kivo
