/*
 * Runs saving, loading and clearing of career slots against real files in a temporary folder. The
 * fixture drives the store's coroutines to their end through run, and restart drops the held
 * entities and the current career, so that the next look at a slot has to come from the file. Most
 * checks compare the points read back for the two slots with those that were saved. The store, the
 * device's state and GameManager outlive a test, so the fixture resets them before and after it.
 */
#include "core/saves/save_game_app_state_definition.h"

#include "club/training/training.h"
#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/saves/rando_shit_app_state_definition.h"
#include "core/saves/save_game_checkpoint.h"
#include "foundation/archive/archive_error.h"
#include "foundation/archive/archive_format.h"
#include "foundation/jobs/jobs.h"
#include "foundation/jobs/worker.h"
#include "foundation/safe_file.h"
#include "season/seasons/season.h"
#include "support/captured_log.h"
#include "support/temporary_folder.h"
#include "support/test_career.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

namespace kivo {
namespace {

namespace fs = std::filesystem;
using enum SaveGameSlot;

// Keeps the exception for run to rethrow once its loop has ended. The reference has to outlive the
// task, which holds because run doesn't return while the job is busy.
Task<> keepError(Task<> task, std::exception_ptr& error) {
    try {
        co_await task;
    } catch (const std::exception&) {
        error = std::current_exception();
    }
}

// Blocks until the task is done. It lets the worker drain and then steps the frame clock, in turn,
// so that a task which needs both can go on. An error from the task comes out of here, which is
// what the EXPECT_THROW checks rely on.
void run(Task<> task) {
    std::exception_ptr error;
    Jobs jobs;
    jobs.start(keepError(std::move(task), error));
    while (jobs.isBusy()) {
        worker::waitUntilIdle();
        FrameClock::get().step(0.016);
    }
    if (error) {
        std::rethrow_exception(error);
    }
}

// While it lives, no file can grow beyond a kilobyte: room for the device's state, but not for a career.
class FullDisk {
public:
    // Going over the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write fails with an error instead.
    FullDisk() : m_handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_limit);
        // Only the soft limit is lowered. The hard one stays, since an ordinary process could not
        // raise it again afterwards.
        const rlimit full{1024, m_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    // The limit is lifted before the signal gets its old handler back, so a write is never limited
    // while the signal is deadly.
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    void (*m_handler)(int);
    rlimit m_limit{};
};

// Careers are told apart by their points.
class SaveFiles : public testing::Test {
protected:
    // Differs from 0, which a saved career may well have as its points.
    static constexpr int EMPTY = -1;
    using Slots = std::array<int, 2>;

    // The path is set first, so that whatever is read or written from here on lies in this test's
    // folder.
    SaveFiles() {
        GameManager::persistentPath = folder.path();
        restart();
    }
    ~SaveFiles() override { restart(); }

    // Forgets everything held in memory without saving it. The slot in use and
    // GameManager::randoShit stay as they were.
    void restart() {
        store.dropEntity();
        device.dropEntity();
        GameManager::currentGame = nullptr;
        SaveGameCheckpoint::yesPleaseSave = false;
    }

    // Only puts the career into play; nothing is written until a save. Team, currency and coach
    // are borrowed from the fixture's career.
    void playNewCareer(SaveGameSlot slot, int points) {
        const auto game = std::make_shared<Game>(career.game->playerTeam(), LeagueType::VANTRELL,
                                                 career.game->currencyType, career.game->coach);
        game->points = points;
        GameManager::currentGame = game;
        GameManager::slotBeingUsed = slot;
    }

    void saveNewCareer(SaveGameSlot slot, int points) {
        playNewCareer(slot, points);
        run(store.saveGameAsync());
    }

    // The slot's value serves as the index, so SLOT_1 and SLOT_2 have to be 0 and 1; at() throws
    // for anything else.
    Task<> peek(Slots& points) {
        for (const SaveGameSlot slot : {SLOT_1, SLOT_2}) {
            const auto game = co_await store.peekGameAsync(slot);
            points.at(static_cast<std::size_t>(slot)) = game ? game->points : EMPTY;
        }
    }

    // Unsaved changes are lost here and no career is current afterwards, so a test that wants to
    // play on must load or start one.
    Slots slotsAfterRestart() {
        restart();
        Slots points{};
        run(peek(points));
        return points;
    }

    std::string path() const { return store.getProductionStoragePath(); }
    static std::string bytesOf(const std::string& file) { return safe_file::read(file, 1 << 20).value(); }

    TestCareer career;
    TemporaryFolder folder;
    CapturedLog log;
    SaveGameAppStateDefinition& store = SaveGameAppStateDefinition::definition;
    RandoShitAppStateDefinition& device = RandoShitAppStateDefinition::definition;
};

} // namespace

TEST_F(SaveFiles, SlotsAreSavedLoadedAndClearedOneAtATime) {
    device.getEntity()->playerName = "Asha";
    saveNewCareer(SLOT_1, 1);
    saveNewCareer(SLOT_2, 2);
    EXPECT_EQ(slotsAfterRestart(), (Slots{1, 2}));
    // Peeking at the slots did not put a career into play.
    EXPECT_EQ(GameManager::currentGame, nullptr);
    EXPECT_EQ(device.getEntity()->playerName, "Asha");

    run(store.loadGameAsync(SLOT_1));
    EXPECT_EQ(GameManager::game().points, 1);
    GameManager::game().points = 11;
    // Loading made slot 1 the one in use, so the 11 points go there and slot 2 keeps its 2.
    store.saveGameNow();
    EXPECT_EQ(slotsAfterRestart(), (Slots{11, 2}));

    // Clearing a slot writes the careers but not the device's state, so this name is lost at the
    // restart and the saved one returns.
    device.getEntity()->playerName = "Not written";
    run(store.clearGame(SLOT_2));
    EXPECT_EQ(slotsAfterRestart(), (Slots{11, EMPTY}));
    EXPECT_EQ(device.getEntity()->playerName, "Asha");
}

// Proving that the file can be read back must not repair the state in play, which belongs to the main thread.
TEST_F(SaveFiles, OnlyLoadingACareerRepairsTheDevicesState) {
    // Both names now refer to the state that the save will write, so a repair during the check
    // would show up in it.
    GameManager::randoShit = device.getEntity();
    GameManager::randoShit->playerName.clear();
    saveNewCareer(SLOT_1, 1);
    EXPECT_EQ(GameManager::randoShit->playerName, "");

    restart();
    run(store.loadGameAsync(SLOT_1));
    EXPECT_EQ(GameManager::randoShit->playerName, GameManager::game().playerName);
}

TEST_F(SaveFiles, AMissingOrEmptyFileIsNoSavedStateAndNoError) {
    EXPECT_EQ(slotsAfterRestart(), (Slots{EMPTY, EMPTY}));
    safe_file::replace(path(), "");
    restart();
    GameManager::currentGame = career.game;
    run(store.loadGameAsync(SLOT_2));

    // Loading an empty slot leaves the career in play alone, but the slot does change, so the next
    // save would go to slot 2.
    EXPECT_EQ(GameManager::currentGame, career.game);
    EXPECT_EQ(GameManager::slotBeingUsed, SLOT_2);
    EXPECT_TRUE(log.errors.empty());
    EXPECT_FALSE(store.takeMovedAsideNotice());
}

// Each career is left with 99 unsaved points, the first by starting another and the second by
// loading. The last save then writes slot 1 as it was loaded, so the file must still hold 1 and 2.
TEST_F(SaveFiles, ChangesToACareerThatWasLeftUnsavedNeverReachTheFile) {
    saveNewCareer(SLOT_1, 1);
    GameManager::game().points = 99;
    saveNewCareer(SLOT_2, 2);
    GameManager::game().points = 99;
    run(store.loadGameAsync(SLOT_1));
    run(store.saveGameAsync());
    EXPECT_EQ(slotsAfterRestart(), (Slots{1, 2}));
}

TEST_F(SaveFiles, EachUnreadableFileIsKeptAsideAndReportedOnce) {
    safe_file::replace(path(), "first");
    // The save meets the unreadable file, moves it aside and then writes a new one that holds only
    // slot 2.
    saveNewCareer(SLOT_2, 2);
    EXPECT_TRUE(store.takeMovedAsideNotice());
    EXPECT_EQ(slotsAfterRestart(), (Slots{EMPTY, 2}));
    EXPECT_FALSE(store.takeMovedAsideNotice());

    // Now the size alone makes a good file unreadable. It gets the next number, so the first one
    // kept aside is not overwritten.
    fs::resize_file(path(), archive_format::MAX_FILE_SIZE * 100);
    EXPECT_EQ(slotsAfterRestart(), (Slots{EMPTY, EMPTY}));
    EXPECT_TRUE(store.takeMovedAsideNotice());

    EXPECT_EQ(bytesOf(path() + "_unreadable_1"), "first");
    EXPECT_EQ(fs::file_size(path() + "_unreadable_2"), archive_format::MAX_FILE_SIZE * 100);
    EXPECT_EQ(log.errors.size(), 2U);
}

TEST_F(SaveFiles, AFileThatCannotBeOpenedIsNeverWrittenOver) {
    // Unlike missing permissions, a link to itself also stops an administrator.
    const std::string devicePath = device.getProductionStoragePath();
    fs::create_symlink(path(), path());
    fs::create_symlink(devicePath, devicePath);
    EXPECT_THROW(device.getEntity(), std::system_error);
    EXPECT_THROW(saveNewCareer(SLOT_1, 1), std::system_error);
    EXPECT_THROW(run(store.clearGame(SLOT_1)), std::system_error);
    EXPECT_TRUE(fs::is_symlink(path()));

    // The device's link is still in place, yet the career can be saved, and the link is not
    // replaced by a file.
    fs::remove(path());
    saveNewCareer(SLOT_1, 1);
    EXPECT_TRUE(fs::is_symlink(devicePath));
}

TEST_F(SaveFiles, AFullDiskFailsTheSaveAndTheDeleteAndKeepsTheOldFile) {
    saveNewCareer(SLOT_1, 1);
    saveNewCareer(SLOT_2, 2);
    const std::string before = bytesOf(path());
    EXPECT_FALSE(SaveGameCheckpoint::yesPleaseSave);
    {
        const FullDisk fullDisk;
        GameManager::game().points = 22;
        EXPECT_THROW(run(store.saveGameAsync()), std::system_error);
        // The failed save leaves the request standing, so that it can be tried again.
        EXPECT_TRUE(SaveGameCheckpoint::yesPleaseSave);
        EXPECT_THROW(run(store.clearGame(SLOT_1)), std::system_error);
    }
    EXPECT_EQ(bytesOf(path()), before);
    EXPECT_FALSE(fs::exists(path() + "_temp"));
    EXPECT_EQ(log.errors.size(), 2U);

    // The limit is gone and the career in play still has its 22 points. Slot 1 is still there too,
    // since the failed delete took nothing away.
    run(store.saveGameAsync());
    EXPECT_EQ(slotsAfterRestart(), (Slots{1, 22}));
}

TEST_F(SaveFiles, ACareerThatCouldNotBeReadBackLeavesTheOldFile) {
    saveNewCareer(SLOT_1, 1);
    GameManager::game().training->playersBeingTrained.clear();
    EXPECT_THROW(run(store.saveGameAsync()), ArchiveError);

    // Only an after-read step objects to this.
    GameManager::currentGame = career.game;
    // The season is looked up through the current career, so the career has to be set before this
    // line.
    GameManager::currentSeason().calendar.pop_back();
    EXPECT_THROW(run(store.saveGameAsync()), ArchiveError);
    EXPECT_EQ(slotsAfterRestart(), (Slots{1, EMPTY}));
}

TEST_F(SaveFiles, AFailedWriteOfTheDeviceStateIsReportedButTheCareerIsSaved) {
    // Loads the state before a directory blocks its path, so that the save has something to write
    // there and fails.
    device.getEntity();
    fs::create_directory(device.getProductionStoragePath());
    EXPECT_THROW(saveNewCareer(SLOT_1, 1), std::system_error);
    EXPECT_EQ(slotsAfterRestart(), (Slots{1, EMPTY}));
}

TEST_F(SaveFiles, ASaveWritesTheCareerOfItsMomentEvenIfItsScreenCloses) {
    saveNewCareer(SLOT_1, 1);
    std::promise<void> letWorkerGo;
    // Holds the worker back, so that the save can't write before the points change again. The
    // promise is captured by reference and must outlive this job; the wait inside
    // slotsAfterRestart sees to that.
    worker::post([&letWorkerGo] { letWorkerGo.get_future().wait(); });
    GameManager::game().points = 2;
    // The temporary Jobs is gone at the end of this statement, as when a screen closes, while the
    // save is still waiting. The file must get the 2 points of this moment, not the 3 set
    // afterwards.
    Jobs().start(store.saveGameAsync());
    GameManager::game().points = 3;
    letWorkerGo.set_value();
    EXPECT_EQ(slotsAfterRestart(), (Slots{2, EMPTY}));
}

} // namespace kivo
