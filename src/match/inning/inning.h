#pragma once

#include "match/inning/over.h"
#include "match/outcome/aggression_level.h"
#include "match/sides/batting_eleven.h"
#include "match/sides/bowling_eleven.h"
#include "match/sides/bowling_lineup.h"

namespace kivo {

class Scorecard;
class Team;

// One side's turn to bat.
class Inning {
public:
    static constexpr int NUM_OVERS = BowlingLineup::NUM_OVERS;
    static constexpr int NUM_POWER_PLAY_OVERS = 6;
    static constexpr int NUM_WICKETS = 10;

    Inning() = default;
    // Sends the openers out. A target makes it the second innings.
    Inning(std::shared_ptr<Team> batting, std::shared_ptr<Team> bowling, std::optional<int> target = std::nullopt);

    std::shared_ptr<Team> battingTeam;
    std::shared_ptr<Team> bowlingTeam;
    BattingEleven battingEleven;
    BowlingEleven bowlingEleven;
    BowlingLineup bowlingLineup;
    std::vector<std::shared_ptr<Over>> overs;
    // In progress or just completed; empty before the first ball.
    std::shared_ptr<Over> currentOver;

    // A new batter takes the slot of the one he replaces.
    std::shared_ptr<Batter> bat1;
    std::shared_ptr<Batter> bat2;
    int bat1AggressionValue = AggressionLevel::NEUTRAL1.value;
    int bat2AggressionValue = AggressionLevel::NEUTRAL1.value;
    // The place in the batting order of the next batter in.
    int nextBatsman = 2;
    std::shared_ptr<Batter> lastWicket;

    int runsScored = 0;
    int wickets = 0;
    // The target of a chase; 0 in the first innings.
    int runsToWin = 0;
    std::string_view previousBallBowledDescription = "Let's get started!";

    // A delivery is bowled, possibly reviewed, and then cleaned up after: the next batter comes in and ends change.
    // Cleaning up twice is harmless. Bowling throws when the plan names nobody for the over.
    Ball bowlOneBall(const Scorecard& scorecard);
    void makeLastBallDeadBall();
    void postBallBowledCleanup();

    bool isFirstInning() const { return runsToWin == 0; }
    bool isEndOfInning() const;
    bool isEndOfOver() const { return currentOver && currentOver->isEndOfOver(); }
    bool isPowerPlay() const { return getOversCompleted() < NUM_POWER_PLAY_OVERS; }

    int getOversCompleted() const;
    // Legal balls of an unfinished over.
    int getCurrentOverBallsBowled() const;
    // Such as "(3.2)".
    std::string getOversReadable() const;

    // Runs an over, unrounded. A rate over no overs is 0.
    float getRunRate() const;
    float getRequiredRunRate() const;

    // The bowler of the next ball: after a completed over, the one planned for the next. Null when there is none.
    const Bowler* getCurrentBowler() const;
    // Between overs, those who may bowl the next one, best first.
    std::vector<const Bowler*> getBowlersForNextOver() const;

    // Only those who are yet to come in can change places in the batting order; any other swap does nothing.
    bool canSwapBatters(int place1, int place2) const;
    void swapBatters(int place1, int place2);

    static constexpr std::string_view SAVED_NAME = "Inning";
    void savedFields(Archive& archive);

private:
    bool isAllOut() const;
    float partOfOver() const;
    Bowler& requireBowler();
    void newOver(Bowler& bowler);
    int& strikerAggressionValue();
    int decideResult(const Player& bowler, const Scorecard& scorecard);
    Ball scoreRuns(int runs);
    Ball scoreExtras(ExtrasRuns kind);
    Ball takeWicket(const std::shared_ptr<Player>& bowler);
    std::shared_ptr<Wicket> generateRandomWicket(const std::shared_ptr<Player>& bowler) const;
    void bringInNextBatter();

    bool m_needsToRunCleanup = false;
};

} // namespace kivo
