#pragma once

#include "match/inning/over.h"

namespace kivo {

// One player's bowling in one innings.
class Bowler {
public:
    std::shared_ptr<Player> player;
    // Shared with the innings.
    std::vector<std::shared_ptr<Over>> overs;

    int getBallsBowled() const;
    int getRunsConceded() const;
    // Run outs are not his.
    int getWicketsTaken() const;

    // Such as "3.2"; empty when he has not bowled.
    std::string getOversBowledString() const;
    // Such as "2/31".
    std::string getPrintableFigures() const;
    // Sorts the best spell first: most wickets, then fewest runs.
    std::pair<int, int> rank() const { return {-getWicketsTaken(), getRunsConceded()}; }

    static constexpr std::string_view SAVED_NAME = "Bowler";
    void savedFields(Archive& archive);
};

} // namespace kivo
