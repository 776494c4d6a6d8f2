/*
 * Keeps one trusted time for the run and hands it to the registered timers about once a second.
 * While no time is known, a registration asks the network for it; the answer enters through trust,
 * which restarts the loop of keepTime, and each turn of that loop advances the time and runs tick.
 * The map holds bare pointers, so a timer has to be out of it before it dies, which the destructor
 * of IKivoTimer sees to.
 */
#include "shell/ticker/forty_two_prefab.h"

#include "core/career/timed_regeneration.h"
#include "engagement/services/analytics_dispatch.h"
#include "engagement/services/network.h"
#include "foundation/guarded.h"
#include "platform/device/device.h"
#include "platform/engine/per_run.h"

#include <algorithm>

namespace kivo {
namespace {

constexpr double SECONDS_BEFORE_ERROR = 6;

} // namespace

IKivoTimer::~IKivoTimer() {
    FortyTwoPrefab::get().removeTimerCallback(*this);
}

FortyTwoPrefab::FortyTwoPrefab() {
    checkAnalyticsDependencies();
    Device::get().screen->keepAwake();
}

FortyTwoPrefab& FortyTwoPrefab::get() {
    return perRun<FortyTwoPrefab>();
}

void FortyTwoPrefab::registerTimerCallback(IKivoTimer& callback) {
    const std::uint64_t number = m_registrations++;
    // The number is not used again, so the delayed job below can tell whether this very
    // registration still stands, even if another timer has since come to the same address.
    m_timerCallbacks.emplace(number, &callback);
    if (timerInitialised) {
        return;
    }
    jobs.start(Network::getTimestamp([this](DateTime time) { trust(time); }, {}));
    jobs.after(SECONDS_BEFORE_ERROR, [this, number] {
        if (!timerInitialised && m_timerCallbacks.contains(number)) {
            m_timerCallbacks.at(number)->onTimerError();
        }
    });
}

void FortyTwoPrefab::follow(IKivoTimer& callback) {
    registerTimerCallback(callback);
    if (timerInitialised) {
        callback.onTimerTick(currentDatetime);
    }
}

void FortyTwoPrefab::removeTimerCallback(const IKivoTimer& callback) {
    std::erase_if(m_timerCallbacks, [&](const auto& entry) { return entry.second == &callback; });
}

void FortyTwoPrefab::trust(DateTime time) {
    timerInitialised = true;
    currentDatetime = time;
    // Two registrations may both have asked for the time. Without this the second answer would
    // leave two loops running and the clock would go at double speed.
    m_clock.stopAll();
    m_clock.start(keepTime());
}

// The clock moves by whole seconds and drops the remainder.
Task<> FortyTwoPrefab::keepTime() {
    for (;;) {
        const double previousTime = FrameClock::get().now();
        co_await seconds(1);
        // At least one second is added, so a measured 0.99 counts as 1, while a stall of 5.4
        // seconds adds 5 in one step.
        currentDatetime += std::chrono::seconds(std::max(1, static_cast<int>(FrameClock::get().now() - previousTime)));
        guarded([this] { tick(); });
    }
}

// A timer may register or leave during the walk: one that has left is skipped, and a new one waits for the next tick.
void FortyTwoPrefab::tick() {
    for (const auto& [number, timer] : std::map(m_timerCallbacks)) {
        if (m_timerCallbacks.contains(number)) {
            timer->onTimerTick(currentDatetime);
        }
    }
    // Comes after the timers, so that a countdown on screen renews its own list first and learns
    // from the result that it must show it again.
    regenerateWhatIsDue(currentDatetime);
}

} // namespace kivo
