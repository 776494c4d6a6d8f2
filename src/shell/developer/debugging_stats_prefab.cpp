/*
 * Shows a smoothed frame time and gathers logged errors by placing itself in the chain of log
 * sinks while it lives.
 */
#include "shell/developer/debugging_stats_prefab.h"

#include "core/career/game_manager.h"
#include "platform/engine/stage.h"

#include <fmt/format.h>

namespace kivo {

void DebuggingStatsPrefab::Instantiate() {
    if (GameManager::debuggingStatsEnabled && Stage::get().canvas()->findChild<DebuggingStatsPrefab*>() == nullptr) {
        placeOnCanvas<DebuggingStatsPrefab>("DebuggingStatsPrefab");
    }
}

DebuggingStatsPrefab::~DebuggingStatsPrefab() {
    // Empty if `onStart` never ran, in which case there is no sink to put back.
    if (m_previousSink) {
        logging::setSink(m_previousSink);
    }
}

void DebuggingStatsPrefab::onStart() {
    m_previousSink = logging::setSink([this](logging::Level level, std::string_view line) {
        // Each line still reaches the earlier sink first.
        m_previousSink(level, line);
        if (level == logging::Level::ERROR) {
            // The line may come from the worker.
            QMetaObject::invokeMethod(this, [this, message = qs(line)] { consoleErrors += '\n' + message; });
        }
    });
    jobs.start(followFrames());
}

Task<> DebuggingStatsPrefab::followFrames() {
    for (double deltaTime = 0;;) {
        const double before = FrameClock::get().now();
        co_await nextFrame();
        // Moves a tenth of the way to the newest frame: from 0, two frames of 20 ms give 2 ms,
        // then 3.8 ms.
        deltaTime += (FrameClock::get().now() - before - deltaTime) * 0.1;
        text = qs(fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, deltaTime > 0 ? 1 / deltaTime : 0));
        // Also publishes changes to `consoleErrors`, which are made without a signal.
        emit changed();
    }
}

} // namespace kivo
