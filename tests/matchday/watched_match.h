#pragma once

#include "core/player/player.h"
#include "match/controller/match_controller.h"
#include "match/controller/simulation_settings.h"
#include "match/preparation/preparation.h"
#include "playtest/career_on_screen.h"
#include "season/seasons/season.h"
#include "support/played_matches.h"
#include "support/scripted_draws.h"

#include <gtest/gtest.h>

namespace kivo {

// A ready-made career in the match centre, from which a test can start a match and decide its balls.
class WatchedMatch : public CareerOnScreen {
protected:
    WatchedMatch() { game.open("match_center"); }

    static SimulationSettings& settings() { return *career().simulationSettings; }
    static Inning& inning() { return MatchController::current().currentInning(); }

    // Between equal sides, without the intro.
    void start(bool userBatsFirst) {
        const auto fixture = GameManager::currentSeason().getPlayerNextGame();
        setSkills(*fixture->homeTeam, 50);
        setSkills(*fixture->awayTeam, 50);
        settings().hideInningsIntroAnimation = true;
        startUserMatch(fixture, userBatsFirst);
        game.scene(userBatsFirst ? "batting_view" : "bowling_view");
    }

    // Waits until the running match has bowled these balls.
    void watch(std::string_view marks) {
        for (const char mark : marks) {
            const ScriptedDraws script(drawsForBall(mark));
            ASSERT_TRUE(game.waitUntil([&] { return !script.bounds.empty(); }, 3)) << "stopped before " << mark;
        }
    }

    void simulate(std::string_view marks) {
        game.tap("Simulate");
        watch(marks);
        // An overlay that the last ball has opened begins unseen.
        game.wait(0.05);
    }

    bool hasStopped() {
        game.wait(0.2);
        return !game.shows("Stop (");
    }
};

} // namespace kivo
