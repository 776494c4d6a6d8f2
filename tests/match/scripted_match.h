/*
 * Sets up a career and its next fixture, then turns characters into balls by scripting the random
 * draws behind them. A test calls start() first, since the match is null until then, and then
 * bowls with play() or bowl().
 */
#pragma once

#include "match/controller/match_controller.h"
#include "season/seasons/season.h"
#include "support/played_matches.h"
#include "support/scripted_draws.h"
#include "support/test_career.h"

#include <gtest/gtest.h>

namespace kivo {

// The user's first league match, between equal sides, in which the test decides every ball.
class ScriptedMatch : public testing::Test {
protected:
    ScriptedMatch() {
        setSkills(*fixture->homeTeam, 50);
        setSkills(*fixture->awayTeam, 50);
        // A full plan gives the user's side a bowler for every over, without which an over cannot
        // be opened.
        GameManager::game().bowlingLineup->completeFor(user->getStartingEleven());
    }

    void start(const Team& battingFirst) {
        match = MatchController::create(fixture, battingFirst);
        match->startUserGame();
    }

    // The script lasts for this one ball. Clean-up is left to the caller, so the ball can still be
    // reviewed.
    Ball bowl(char mark) {
        const ScriptedDraws script(drawsForBall(mark));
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
    // Places count from 0 in batting order, and one outside the list throws.
    const std::shared_ptr<Batter>& batter(int place) const { return inning().battingEleven.batters.at(place); }

    // Declared first because members are initialised in this order and those below read the game
    // it sets up.
    TestCareer career;
    const std::shared_ptr<Team> user = GameManager::game().playerTeam();
    const std::shared_ptr<MatchDayCalendarItem> fixture = GameManager::currentSeason().getPlayerNextGame();
    const std::shared_ptr<Team> opponent = fixture->homeTeam == user ? fixture->awayTeam : fixture->homeTeam;
    std::shared_ptr<MatchController> match;
};

} // namespace kivo
