#pragma once

#include "match/inning/inning.h"

namespace kivo {

class MatchDayCalendarItem;

// The record of one match.
class Scorecard {
public:
    enum class State { MATCH_NOT_STARTED, FIRST_INNINGS, SECOND_INNINGS, MATCH_ENDED };

    Scorecard() = default;
    Scorecard(std::shared_ptr<MatchDayCalendarItem> fixture, const Team& battingFirst);

    std::shared_ptr<Team> teamBattingFirst;
    std::shared_ptr<Team> teamBattingSecond;
    std::shared_ptr<MatchDayCalendarItem> matchDayItem;
    // Each is empty until it starts.
    std::shared_ptr<Inning> firstInning;
    std::shared_ptr<Inning> secondInning;
    // On the engine's clock.
    float matchStartTime = 0;
    float matchEndTime = 0;
    std::vector<std::shared_ptr<Player>> playersInjured;
    std::shared_ptr<Player> MOTM;
    State state = State::MATCH_NOT_STARTED;

    void startFirstInnings();
    void startSecondInnings(int runsToWin);
    // Names the man of the match. Closing a second time changes nothing.
    void endMatch();

    // Throws unless an innings is in play.
    Inning& currentInning() const;
    // The last one to have started, also after the match.
    Inning& latestInning() const { return secondInning ? *secondInning : *firstInning; }
    bool isEndOfMatch() const;
    bool isTeamPlaying(const Team& team) const;

    // The result. These need both innings.
    std::shared_ptr<Team> getWinningTeamOrNullIfTie() const;
    bool didUserTeamWin() const;
    int getRunsToWin() const;

    // The result line, or how the match stands before its end.
    std::string getMatchSummary() const;
    // Rounded to one decimal.
    double getCurrentRunRate() const;
    double getRequiredRunRate() const;

    // Null, or 0, for a player who was in neither eleven.
    const Batter* getBatterObjectForPlayer(const Player& player) const;
    const Bowler* getBowlerObjectForPlayer(const Player& player) const;
    int getRunsScoredBy(const Player& player) const;
    int getWicketsTakenBy(const Player& player) const;

    static constexpr std::string_view SAVED_NAME = "Scorecard";
    void savedFields(Archive& archive);
};

} // namespace kivo
