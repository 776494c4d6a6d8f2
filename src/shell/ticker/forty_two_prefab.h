#pragma once

#include "foundation/jobs/jobs.h"
#include "shell/ticker/kivo_timer.h"

#include <cstdint>
#include <map>

namespace kivo {

// The ticker, which lives for the whole run. It keeps the trusted clock, renews the career's timed lists, and hosts the
// jobs that must outlive a screen.
class FortyTwoPrefab {
public:
    FortyTwoPrefab();

    static FortyTwoPrefab& get();

    // The first registration of a run fetches the time; so does every other until a time has come.
    void registerTimerCallback(IKivoTimer& callback);
    // The same, with a first tick at once if the time is already known.
    void follow(IKivoTimer& callback);
    void removeTimerCallback(const IKivoTimer& callback);

    // Sets the clock, and starts it if it is not running.
    void trust(DateTime time);

    bool timerInitialised = false;
    DateTime currentDatetime;

    Jobs jobs;

private:
    Task<> keepTime();
    void tick();

    // By the order of registration.
    std::map<std::uint64_t, IKivoTimer*> m_timerCallbacks;
    std::uint64_t m_registrations = 0;
    Jobs m_clock;
};

} // namespace kivo
