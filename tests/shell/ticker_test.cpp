/*
 * Checks the shared clock through a timer that registers itself on construction and counts the
 * ticks and errors it receives. Each test opens the plain test screen first and then moves the
 * game's time with waits, which end slightly off a whole second so that no check falls on a tick.
 */
#include "club/market/market.h"
#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "playtest/loopback_server.h"
#include "playtest/playtest.h"
#include "shell/test_scene.h"
#include "shell/ticker/forty_two_prefab.h"

#include <gmock/gmock.h>

namespace kivo {
namespace {

struct CountingTimer : IKivoTimer {
    CountingTimer() { FortyTwoPrefab::get().registerTimerCallback(*this); }

    void onTimerTick(DateTime now) override {
        ++ticks;
        time = now;
        perform(onTick);
    }
    void onTimerError() override { ++errors; }

    int ticks = 0;
    int errors = 0;
    DateTime time;
    Action onTick;
};

} // namespace

TEST(Ticker, TheClockRunsOnceATimerAsksAndRenewsTheCareersLists) {
    Playtest game;
    TestScene::open(game);
    game.wait(2);
    const Market& market = *GameManager::game().market;
    // Two seconds have passed, but no timer has asked for the clock, so nothing has been
    // generated.
    EXPECT_EQ(market.lastMarketGenerationTime, DateTime());

    const CountingTimer timer;
    game.wait(10.1);
    EXPECT_EQ(timer.ticks, 10);
    // Two seconds before the timer and ten ticks after it make 12. The market was renewed at the
    // first tick, which is second 3.
    EXPECT_EQ(timer.time, PlaytestOptions().now + std::chrono::seconds(12));
    EXPECT_EQ(market.lastMarketGenerationTime, PlaytestOptions().now + std::chrono::seconds(3));
}

TEST(Ticker, TimersMayComeAndGoDuringATick) {
    Playtest game;
    TestScene::open(game);
    CountingTimer first;
    auto leaving = std::make_unique<CountingTimer>();
    const CountingTimer last;
    // The new timer is built before the old one is destroyed, so one tick sees both a registration
    // and a departure.
    first.onTick = [&] { leaving = std::make_unique<CountingTimer>(); };
    game.wait(1.1);
    // A timer that joins during a tick is not called in that tick, while those after it still are.
    EXPECT_EQ(leaving->ticks, 0);
    EXPECT_EQ(last.ticks, 1);
}

TEST(Ticker, WithoutAServerEachTimerHearsOfItAfterSixSeconds) {
    Playtest game({.serviceUrl = LoopbackServer::deadUrl()});
    TestScene::open(game);
    const CountingTimer timer;
    game.wait(5.9);
    EXPECT_EQ(timer.errors, 0);
    // This goes on to 10.9 seconds, past the sixth, and finds a single error.
    game.wait(5);
    EXPECT_EQ(timer.errors, 1);
    EXPECT_EQ(timer.ticks, 0);
}

} // namespace kivo
