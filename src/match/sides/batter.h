#pragma once

#include "match/inning/wicket.h"

namespace kivo {

// Far above any real score: it keeps sums over a damaged save file from overflowing.
inline constexpr int MOST_RUNS_SAVED = 5000;

// How well set a batter is, from least to most.
enum class PlayerForm { NOT_IN_FORM, GETTING_SET, ALMOST_SET, COMPLETELY_SET };

// One player's batting in one innings.
class Batter {
public:
    enum class BattingStatus { NOT_BATTING, ON_STRIKE, OFF_STRIKE, OUT };

    Batter() = default;
    explicit Batter(std::shared_ptr<Player> player) : batsman(std::move(player)) {}

    std::shared_ptr<Player> batsman;
    std::shared_ptr<Wicket> wicketTaken;
    int runsScored = 0;
    int ballsFaced = 0;
    int fours = 0;
    int sixes = 0;
    BattingStatus status = BattingStatus::NOT_BATTING;

    bool hasNotBatted() const { return status == BattingStatus::NOT_BATTING; }
    // At the crease, which after the innings means not out.
    bool isBatting() const { return status == BattingStatus::ON_STRIKE || status == BattingStatus::OFF_STRIKE; }
    bool isOut() const { return status == BattingStatus::OUT; }
    PlayerForm getForm() const;
    // Sorts the best innings first: most runs, then fewest balls.
    std::pair<int, int> rank() const { return {-runsScored, ballsFaced}; }

    // Both end in a blank and a star while he is on strike.
    std::string getDisplayRuns() const;
    std::string getDisplayName() const;

    void onStrike() { status = BattingStatus::ON_STRIKE; }
    void offStrike() { status = BattingStatus::OFF_STRIKE; }
    void scoreRuns(int runs);
    void wicket(std::shared_ptr<Wicket> dismissal);
    void undoWicket();

    static constexpr std::string_view SAVED_NAME = "Batter";
    void savedFields(Archive& archive);
};

} // namespace kivo
