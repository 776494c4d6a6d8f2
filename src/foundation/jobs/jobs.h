#pragma once

#include "foundation/action.h"
#include "foundation/jobs/frame_clock.h"
#include "foundation/jobs/task.h"

#include <vector>

namespace kivo {

// Owns running tasks, and stops them when it is destroyed. An exception ends its task and is logged.
class Jobs {
public:
    Jobs() = default;
    Jobs(const Jobs&) = delete;
    Jobs& operator=(const Jobs&) = delete;
    ~Jobs() { stopAll(); }

    // Runs the task at once, up to its first wait.
    void start(Task<> task);
    void after(double delay, Action action);

    // A task that stops itself runs on to its next wait.
    void stopAll();
    bool isBusy() const;

private:
    friend class FrameClock;

    static void resume(std::coroutine_handle<> waiter);

    std::vector<Task<>> m_tasks;
};

} // namespace kivo
