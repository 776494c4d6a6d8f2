#pragma once

#include "season/statistics/player_totals.h"

#include <optional>

namespace kivo {

// What one player has done for his present club in some seasons. Matches for an earlier club do not count.
struct PlayerRecord {
    static PlayerRecord of(const Player& player, const StatsBase::Seasons& seasons);

    struct Match {
        // Both are empty when he was not in the eleven.
        std::optional<int> runs;
        std::optional<int> wickets;
    };

    // Every match of his club, in the order of play.
    std::vector<Match> clubMatches;
    int matchesPlayed = 0;
    int motmAwards = 0;

    BattingTotals batting;
    std::optional<int> highestScore;

    BowlingTotals bowling;
    // Null when he was never in the eleven.
    const Bowler* bestSpell = nullptr;
    // Five wickets count as both.
    int fourWicketHauls = 0;
    int fiveWicketHauls = 0;

private:
    void add(const Batter& innings);
    void add(const Bowler& spell);
};

} // namespace kivo
