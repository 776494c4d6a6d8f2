/*
 * Steps the shared frame clock by hand, at 60 frames a second, to pin down when waits end, what
 * stopping jobs does and how a worker's result or exception comes back.
 */
#include "foundation/jobs/jobs.h"

#include "foundation/jobs/worker.h"
#include "support/captured_log.h"

#include <gmock/gmock.h>

namespace kivo {
namespace {

void runFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // Waiting first means that finished work is ready for the coming step, so the tests don't
        // depend on thread timing.
        worker::waitUntilIdle();
        FrameClock::get().step(1.0 / 60);
    }
}

Task<> countFrames(int* frames) {
    for (;;) {
        co_await nextFrame();
        ++*frames;
    }
}

Task<> divideOnWorker(int divisor, int* result) {
    const auto divide = [divisor] { return divisor != 0 ? 84 / divisor : throw std::domain_error("no divisor"); };
    *result = co_await onWorker(divide);
}

} // namespace

TEST(Jobs, AWaitEndsOnTheFrameThatCompletesIt) {
    Jobs jobs;
    bool done = false;
    int frames = 0;
    jobs.after(1.8, [&] { done = true; });
    jobs.start(countFrames(&frames));
    // 1.8 seconds at 60 frames a second is 108 frames, so 107 must not be enough.
    runFrames(107);
    EXPECT_FALSE(done);
    runFrames(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(frames, 108);
}

TEST(Jobs, StoppedJobsNeverResumeEvenWhenDueInTheSameFrame) {
    Jobs jobs;
    int frames = 0;
    // Started first, so it stops the counter before that resumes in the same frame.
    jobs.after(0, [&] { jobs.stopAll(); });
    jobs.start(countFrames(&frames));
    runFrames(3);
    EXPECT_EQ(frames, 0);
    // A stopped job must not leave its wait behind in the shared clock.
    EXPECT_FALSE(FrameClock::get().nextDue());
}

TEST(Jobs, TheWorkerHandsBackItsResultOrItsFailure) {
    const CapturedLog log;
    Jobs jobs;
    int good = 0;
    int bad = 0;
    jobs.start(divideOnWorker(0, &bad));
    jobs.start(divideOnWorker(2, &good));
    runFrames(1);
    EXPECT_EQ(good, 42);
    EXPECT_THAT(log.errors, testing::ElementsAre("Uncaught exception: no divisor"));
    EXPECT_FALSE(jobs.isBusy());
}

} // namespace kivo
