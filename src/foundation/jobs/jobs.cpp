#include "foundation/jobs/jobs.h"

#include "foundation/guarded.h"

#include <algorithm>

namespace kivo {
namespace {

// A task cannot be destroyed while it runs, so those stopped from inside a task wait here until none is running.
std::vector<Task<>> stoppedTasks;
int runningDepth = 0;

Task<> loggingErrors(Task<> task) {
    try {
        co_await task;
    } catch (const std::exception& error) {
        logUncaught(error);
    }
}

Task<> delayed(double delay, Action action) {
    co_await seconds(delay);
    action();
}

} // namespace

void Jobs::start(Task<> task) {
    std::erase_if(m_tasks, [](const Task<>& old) { return old.m_handle.done(); });
    resume(m_tasks.emplace_back(loggingErrors(std::move(task))).m_handle);
}

void Jobs::after(double delay, Action action) {
    start(delayed(delay, std::move(action)));
}

void Jobs::stopAll() {
    auto stopped = std::exchange(m_tasks, {});
    if (runningDepth > 0) {
        std::ranges::move(stopped, std::back_inserter(stoppedTasks));
    }
}

bool Jobs::isBusy() const {
    return std::ranges::any_of(m_tasks, [](const Task<>& task) { return !task.m_handle.done(); });
}

void Jobs::resume(std::coroutine_handle<> waiter) {
    ++runningDepth;
    waiter.resume();
    if (--runningDepth == 0) {
        std::exchange(stoppedTasks, {});
    }
}

} // namespace kivo
