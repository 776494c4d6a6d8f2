#pragma once

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/team/team.h"
#include "playtest/playtest.h"

#include <gtest/gtest.h>

namespace kivo {

// The base of tests that play the running game and look at the career behind its screens.
class CareerOnScreen : public testing::Test {
protected:
    // A restart replaces both, so ask again after one.
    static Game& career() { return GameManager::game(); }
    static Team& club() { return *career().playerTeam(); }

    // From the main menu.
    void restartAndContinue() {
        game.scene("main_menu");
        game.runFile("journeys/steps/save_and_continue.play");
    }

    Playtest game;
};

} // namespace kivo
