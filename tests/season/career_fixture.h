#pragma once

#include "match/scorecard/scorecard.h"
#include "season/seasons/season.h"
#include "season/seasons/season_manager.h"
#include "support/played_matches.h"
#include "support/test_career.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace kivo {

// A match that the user's club wins or loses, which is filed nowhere.
inline std::shared_ptr<Scorecard> userResult(const std::shared_ptr<MatchDayCalendarItem>& fixture, bool isWon) {
    return fixture->homeTeam->isUserTeam() == isWon ? scorecardWith(fixture, 150, 100)
                                                    : scorecardWith(fixture, 100, 101);
}

// Completes the current season with the user's club in that place: every club beats those ranked below it.
inline void finishSeasonInPlace(int position) {
    Season& season = GameManager::currentSeason();
    auto ranking = season.teams();
    std::erase(ranking, GameManager::game().playerTeam());
    ranking.insert(ranking.begin() + position - 1, GameManager::game().playerTeam());
    for (const auto& game : season.calendar) {
        const bool isHomeWin = std::ranges::find(ranking, game->homeTeam) < std::ranges::find(ranking, game->awayTeam);
        season.scorecards.push_back(scorecardWith(game, 100, isHomeWin ? 50 : 101));
    }
}

inline void climbToFirstDivision() {
    while (!GameManager::currentSeason().division->isFirstDivision()) {
        finishSeasonInPlace(1);
        GameManager::seasonManager().initNewSeason();
    }
}

} // namespace kivo
