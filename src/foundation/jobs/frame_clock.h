#pragma once

#include "foundation/action.h"

#include <coroutine>
#include <cstdint>
#include <map>
#include <optional>

namespace kivo {

// The one clock behind everything that waits. The engine steps it once a frame; a test steps it as fast as it likes.
class FrameClock {
public:
    static FrameClock& get();

    // Seconds since the application started.
    double now() const { return m_liveTime ? m_liveTime() : m_now; }

    // Runs one frame, that much later: resumes the waits that are over, the earliest first.
    void step(double elapsed);

    // When a frame is next needed, so that the engine can sleep until then.
    std::optional<double> nextDue() const;

    // Makes the clock run on between frames, and has it say when a new wait may need an earlier frame.
    void follow(std::function<double()> liveTime, Action onNewWait);

private:
    friend class Wait;

    struct Ticket {
        double due;
        std::uint64_t number;
        auto operator<=>(const Ticket&) const = default;
    };

    Ticket enter(double duration, std::coroutine_handle<> waiter);

    std::map<Ticket, std::coroutine_handle<>> m_waiting;
    std::uint64_t m_nextNumber = 0;
    double m_now = 0;
    std::function<double()> m_liveTime;
    Action m_onNewWait;
};

// Suspends a task until the first frame, after this one, at which the duration has passed.
class [[nodiscard]] Wait {
public:
    explicit Wait(double duration) : m_duration(duration) {}
    Wait(const Wait&) = delete;
    Wait& operator=(const Wait&) = delete;
    ~Wait();

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiter) { m_ticket = FrameClock::get().enter(m_duration, waiter); }
    void await_resume() const noexcept {}

private:
    double m_duration;
    std::optional<FrameClock::Ticket> m_ticket;
};

inline Wait seconds(double duration) {
    return Wait(duration);
}
inline Wait nextFrame() {
    return Wait(0);
}

} // namespace kivo
