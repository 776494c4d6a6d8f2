/*
 * Keeps suspended coroutines in a map ordered by due time, then by order of entry, and resumes
 * them from `step`. A `Wait` enters the map when it is awaited and leaves it when destroyed, so a
 * task dropped while waiting is not resumed.
 */
#include "foundation/jobs/frame_clock.h"

#include "foundation/jobs/jobs.h"

namespace kivo {
namespace {

// Sums of sixtieths, and durations kept in single precision, miss a whole frame by a hair.
constexpr double TOLERANCE = 1e-6;

} // namespace

FrameClock& FrameClock::get() {
    static FrameClock clock;
    return clock;
}

void FrameClock::step(double elapsed) {
    m_now = now() + elapsed;
    const std::uint64_t firstOfThisFrame = m_nextNumber;
    auto next = m_waiting.begin();
    while (next != m_waiting.end() && next->first.due <= m_now + TOLERANCE) {
        // Without this, a task that keeps waiting for zero seconds could hold `step` in the loop
        // for ever.
        if (next->first.number >= firstOfThisFrame) {
            ++next;
            continue;
        }
        const auto [ticket, waiter] = *next;
        // Erased before the waiter runs, since the task may add or destroy waits. The search then
        // restarts from the ticket, as an iterator might no longer be valid.
        m_waiting.erase(next);
        Jobs::resume(waiter);
        next = m_waiting.upper_bound(ticket);
    }
}

std::optional<double> FrameClock::nextDue() const {
    return m_waiting.empty() ? std::nullopt : std::optional(m_waiting.begin()->first.due);
}

void FrameClock::follow(std::function<double()> liveTime, Action onNewWait) {
    // Saves the time of the old source before it is replaced.
    m_now = now();
    m_liveTime = std::move(liveTime);
    m_onNewWait = std::move(onNewWait);
}

FrameClock::Ticket FrameClock::enter(double duration, std::coroutine_handle<> waiter) {
    const Ticket ticket{now() + duration, m_nextNumber++};
    m_waiting.emplace(ticket, waiter);
    perform(m_onNewWait);
    return ticket;
}

Wait::~Wait() {
    if (m_ticket) {
        FrameClock::get().m_waiting.erase(*m_ticket);
    }
}

} // namespace kivo
