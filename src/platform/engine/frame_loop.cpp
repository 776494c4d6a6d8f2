/*
 * Steps the frame clock and then any running animations, either from a caller's `runFrame` or from
 * a one-shot timer that is set again after its frame.
 */
#include "platform/engine/frame_loop.h"

#include "foundation/jobs/frame_clock.h"
#include "platform/engine/stage.h"

#include <algorithm>
#include <cmath>

namespace kivo {

FrameLoop::FrameLoop() {
    m_wakeUp.setSingleShot(true);
    m_wakeUp.setTimerType(Qt::PreciseTimer);
    connect(&m_wakeUp, &QTimer::timeout, this, [this] {
        runFrame(0);
        scheduleFrame();
    });
    install();
}

FrameLoop::~FrameLoop() {
    // The callbacks given to the clock capture this loop, so empty ones replace them before it
    // goes.
    FrameClock::get().follow({}, {});
}

void FrameLoop::runFrame(double elapsed) {
    m_lastFrameAt = FrameClock::get().now() + elapsed;
    FrameClock::get().step(elapsed);
    emit Stage::get().gameCodeRan();
    if (isRunning()) {
        advance();
    }
}

void FrameLoop::runInRealTime() {
    m_realTime.start();
    const auto liveTime = [this, start = FrameClock::get().now()] {
        return start + static_cast<double>(m_realTime.nsecsElapsed()) / 1e9;
    };
    FrameClock::get().follow(liveTime, [this] { scheduleFrame(); });
    scheduleFrame();
}

qint64 FrameLoop::elapsed() const {
    return std::llround((FrameClock::get().now() - m_animationsStartedAt) * 1000);
}

void FrameLoop::start() {
    m_animationsStartedAt = FrameClock::get().now();
    QAnimationDriver::start();
    scheduleFrame();
}

void FrameLoop::scheduleFrame() {
    const FrameClock& clock = FrameClock::get();
    // Running animations are due at once, so only the frame gap holds them back; with nothing due
    // the timer is not set.
    const std::optional<double> due = isRunning() ? 0.0 : clock.nextDue();
    if (m_realTime.isValid() && due) {
        // With the last frame at 10.000 and now 10.005, an overdue frame waits 11.67 ms, rounded
        // up to 12 so as not to wake early.
        const double wait = std::max(*due, m_lastFrameAt + FRAME_TIME) - clock.now();
        m_wakeUp.start(static_cast<int>(std::ceil(std::max(wait, 0.0) * 1000)));
    }
}

} // namespace kivo
