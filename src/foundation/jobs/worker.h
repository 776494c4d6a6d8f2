#pragma once

#include "foundation/action.h"
#include "foundation/jobs/frame_clock.h"
#include "foundation/jobs/task.h"

#include <future>
#include <memory>

namespace kivo {

// The one thread beside the main one. It takes its work in order, so two pieces never overlap.
namespace worker {

void post(Action work);
void waitUntilIdle();

} // namespace worker

// Runs the function on the worker and hands over its result or exception at a later frame. Once begun, the work runs
// to its end even when the task is destroyed, so the function must own what it uses.
//
// GCC 12 destroys a lambda twice when it is written inside a co_await expression: give it a name first.
template <class Function>
Task<std::invoke_result_t<Function>> onWorker(Function function) {
    auto work = std::make_shared<std::packaged_task<std::invoke_result_t<Function>()>>(std::move(function));
    auto result = work->get_future();
    worker::post([work = std::move(work)] { (*work)(); });
    do {
        co_await nextFrame();
    } while (result.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
    co_return result.get();
}

} // namespace kivo
