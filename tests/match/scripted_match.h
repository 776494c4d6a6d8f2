#pragma once

#include "match/controller/match_controller.h"
#include "season/seasons/season.h"
#include "support/played_matches.h"
#include "support/scripted_draws.h"
#include "support/test_career.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace kivo {

// The user's first league match, between equal sides, in which the test decides every ball.
class ScriptedMatch : public testing::Test {
protected:
    ScriptedMatch() {
        setSkills(*fixture->homeTeam, 50);
        setSkills(*fixture->awayTeam, 50);
        GameManager::game().bowlingLineup->completeFor(user->getStartingEleven());
    }

    void start(const Team& battingFirst) {
        match = MatchController::create(fixture, battingFirst);
        match->startUserGame();
    }

    // Runs; w, n, b and l for the extras; W bowled, L leg before, C caught, R run out; F a wicket that a free hit
    // saves.
    Ball bowl(char mark) {
        static const std::map<char, std::vector<int>> draws{
            {'0', {1, 1, 1, 1, 1, 1}},    {'1', {1, 1, 0, 1}},       {'2', {1, 1, 1, 0, 1}},
            {'3', {1, 1, 1, 1, 0, 1}},    {'4', {1, 0, 0, 1, 1}},    {'6', {1, 0, 0, 0, 1}},
            {'b', {1, 1, 0, 0, 0}},       {'l', {1, 1, 0, 0, 1, 0}}, {'n', {1, 1, 0, 0, 1, 1, 0}},
            {'w', {1, 1, 0, 0, 1, 1, 1}}, {'W', {0, 0, 7}},          {'L', {0, 0, 8}},
            {'C', {0, 0, 12, 3}},         {'R', {0, 0, 19, 3}},      {'F', {0, 0, 1}},
        };
        const ScriptedDraws script(draws.at(mark));
        return match->bowlOneBall();
    }

    // Bowls each ball and cleans up after it.
    void play(std::string_view marks) {
        for (const char mark : marks) {
            bowl(mark);
            inning().postBallBowledCleanup();
        }
    }

    Inning& inning() const { return match->currentInning(); }
    const std::shared_ptr<Batter>& batter(int place) const { return inning().battingEleven.batters.at(place); }

    TestCareer career;
    const std::shared_ptr<Team> user = GameManager::game().playerTeam();
    const std::shared_ptr<MatchDayCalendarItem> fixture = GameManager::currentSeason().getPlayerNextGame();
    const std::shared_ptr<Team> opponent = fixture->homeTeam == user ? fixture->awayTeam : fixture->homeTeam;
    std::shared_ptr<MatchController> match;
};

} // namespace kivo
