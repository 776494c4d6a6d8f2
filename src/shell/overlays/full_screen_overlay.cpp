/*
 * Shows a message while a job runs, in two ways. `load` hands the job to the overlay and closes
 * after a fixed time, while `loadAsync` runs it on the ticker and closes through `await` when the
 * job has ended.
 */
#include "shell/overlays/full_screen_overlay.h"

#include "foundation/log.h"
#include "platform/engine/per_run.h"
#include "shell/ticker/forty_two_prefab.h"

namespace kivo {
namespace {

constexpr double FIXED_SECONDS = 1.4;
constexpr double LINGER_SECONDS = 0.5;

// One count for the whole run, as several jobs can overlap.
struct RunningJobs {
    int count = 0;
};

} // namespace

void FullScreenOverlay::load(std::string_view title, Task<> processToRun, Action callbackOnSuccess) {
    FullScreenOverlay& overlay = open(title, std::move(callbackOnSuccess));
    overlay.jobs.start(std::move(processToRun));
    overlay.jobs.after(FIXED_SECONDS, [&overlay] { overlay.onClickAcknowledgeButton(); });
}

void FullScreenOverlay::loadAsync(std::string_view title, Task<> actionToRun, Action callbackOnSuccess,
                                  Action onFailure) {
    FullScreenOverlay& overlay = open(title, std::move(callbackOnSuccess));
    FortyTwoPrefab::get().jobs.start(await(&overlay, std::move(actionToRun), std::move(onFailure)));
}

bool FullScreenOverlay::isJobRunning() {
    return perRun<RunningJobs>().count > 0;
}

FullScreenOverlay& FullScreenOverlay::open(std::string_view title, Action callbackOnSuccess) {
    return placeOnCanvas<FullScreenOverlay>("FullScreenOverlay", [&](FullScreenOverlay& overlay) {
        overlay.Initialize(title, {}, std::move(callbackOnSuccess));
    });
}

Task<> FullScreenOverlay::await(QPointer<FullScreenOverlay> overlay, Task<> job, Action onFailure) {
    bool hasFailed = false;
    ++perRun<RunningJobs>().count;
    try {
        co_await job;
    } catch (const std::exception& error) {
        logging::error(error.what());
        hasFailed = true;
    }
    // Lowered before the linger, so `isJobRunning` already answers false while the message is
    // still showing.
    --perRun<RunningJobs>().count;

    co_await seconds(LINGER_SECONDS);
    // The `QPointer` is null once the overlay has been deleted, which then skips the success
    // callback; `onFailure` below runs regardless.
    if (overlay) {
        overlay->closeAnd(hasFailed ? Action() : overlay->callback);
    }
    if (hasFailed) {
        perform(onFailure);
    }
}

} // namespace kivo
