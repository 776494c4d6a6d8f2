/*
 * Runs posted work in order on one background thread, which the first post starts. The mutex
 * guards the queue, and one condition variable wakes both the thread waiting for work and callers
 * waiting for the queue to empty.
 */
#include "foundation/jobs/worker.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace kivo::worker {
namespace {

class Worker {
public:
    void post(Action work) {
        const std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(work));
        if (!m_thread.joinable()) {
            m_thread = std::jthread([this](const std::stop_token& stop) { run(stop); });
        }
        m_changed.notify_all();
    }

    void waitUntilIdle() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_queue.empty(); });
    }

private:
    // Work stays in the queue while it runs, and the queue is drained before the thread ends.
    void run(const std::stop_token& stop) {
        std::unique_lock lock(m_mutex);
        while (m_changed.wait(lock, stop, [this] { return !m_queue.empty(); })) {
            Action work = std::move(m_queue.front());
            lock.unlock();
            // The exchange hands the work to a temporary, so its captures are destroyed before the
            // lock is retaken and waiters can see an empty queue.
            std::exchange(work, nullptr)();
            lock.lock();
            m_queue.pop_front();
            m_changed.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::deque<Action> m_queue;
    // Declared last, so it is destroyed first and joins while the queue and mutex still exist.
    std::jthread m_thread;
};

Worker& theWorker() {
    static Worker worker;
    return worker;
}

} // namespace

void post(Action work) {
    theWorker().post(std::move(work));
}

void waitUntilIdle() {
    theWorker().waitUntilIdle();
}

} // namespace kivo::worker
