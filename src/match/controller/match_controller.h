#pragma once

#include "match/scorecard/scorecard.h"

namespace kivo {

enum class MatchState { REGULAR, PLAYER_TEAM_START_BATTING, PLAYER_TEAM_START_BOWLING, END_MATCH };

// Runs one match from its first ball to the filing of its result.
class MatchController {
public:
    // The user's latest match. It stays set after the match, for the report.
    static inline std::shared_ptr<MatchController> currentMatchController;

    // A match of the user's club becomes the current one.
    static std::shared_ptr<MatchController> create(std::shared_ptr<MatchDayCalendarItem> fixture,
                                                   const Team& teamBattingFirst);
    static bool isMatchInProgress();
    // Throws when the user has not begun a match.
    static MatchController& current();

    const std::shared_ptr<MatchDayCalendarItem> calendarItem;
    const std::shared_ptr<Scorecard> scorecard;
    // Only a failed review uses one up.
    int reviewsLeft = 2;

    // Opens the first innings and its view. With the developer flag `simulateGames` it plays the match at once
    // and shows the scorecard.
    void startUserGame();
    // Plays every ball and ends the match. For a match of the user's club it first completes the bowling plan.
    void simulateGame();

    Inning& currentInning() const { return scorecard->latestInning(); }

    // A watched match repeats: bowl; review, if the user may and wants to; clean the innings up; ask for the state.
    Ball bowlOneBall();
    bool canReview(const Ball& ball) const;
    // A success withdraws the dismissal; a failure uses up a review.
    void settleReview(bool isSuccessful);
    // The first call after the first innings has ended opens the second.
    MatchState getMatchState();

    // Closes the scorecard, files it with its competition and tells the career. A second call does nothing.
    void endMatch();

private:
    MatchController(std::shared_ptr<MatchDayCalendarItem> fixture, const Team& teamBattingFirst);

    void fileScorecard() const;

    bool m_isFiled = false;
};

} // namespace kivo
