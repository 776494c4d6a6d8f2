/*
 * Defines the leaderboards as a constant table whose entries pair a category and title with the
 * function that computes the rows. Boards over totals add up a player's records, turn the sum into
 * an optional value, drop players without one and sort the rest. Boards of single performances
 * rank the records themselves, so a player can have several rows. The value functions are template
 * arguments because the table holds plain function pointers, which cannot carry captured state.
 */
#include "season/statistics/stats_base.h"

#include "match/scorecard/rates.h"
#include "match/sides/batter.h"
#include "match/sides/bowler.h"
#include "season/statistics/player_totals.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>

namespace kivo {
namespace {

using Seasons = StatsBase::Seasons;
// As it is shown, and so as it is ranked. A player without one has no row.
using Value = std::optional<double>;

enum class Best { HIGHEST, LOWEST };

// Sums the records by player in a vector, with a map from player to his place in it. The vector
// keeps the order of first appearance, which the map alone would lose and which settles ties.
template <class Totals, class Record>
std::vector<StatItem> rankPlayers(const std::vector<const Record*>& records, std::shared_ptr<Player> Record::*playerOf,
                                  Value (*valueOf)(const Totals&), Best best) {
    std::vector<std::pair<std::shared_ptr<Player>, Totals>> players;
    std::unordered_map<const Player*, std::size_t> places;
    for (const Record* record : records) {
        const auto& player = record->*playerOf;
        // The current size is the place a new player will get; for a known player the old place is
        // returned. Records of A, B, A give places 0, 1, 0.
        const auto [place, isNew] = places.try_emplace(player.get(), players.size());
        if (isNew) {
            players.emplace_back(player, Totals());
        }
        players[place->second].second.add(*record);
    }

    // This has to come before the sort, which reads the value without checking it. It also shifts
    // the entries, so the places in the map no longer hold afterwards.
    std::erase_if(players, [&](const auto& entry) { return !valueOf(entry.second); });
    std::ranges::stable_sort(players, {}, [&](const auto& entry) {
        // The sort is ascending, so a negated value puts the highest first. Reversing the result
        // instead would also reverse the order of equal players.
        return best == Best::HIGHEST ? -*valueOf(entry.second) : *valueOf(entry.second);
    });
    std::vector<StatItem> rows;
    for (const auto& [player, totals] : players) {
        rows.push_back({player, fmt::format("{}", *valueOf(totals))});
    }
    return rows;
}

// Binds a value function at compile time, which leaves a function of the seasons alone, as the
// table needs. In batting the highest value leads on every board.
template <Value (*VALUE)(const BattingTotals&)>
std::vector<StatItem> batting(const Seasons& seasons) {
    return rankPlayers(battersOf(seasons), &Batter::batsman, VALUE, Best::HIGHEST);
}

// Bowling also takes the direction, since wickets rank from the highest but averages, strike rates
// and economy from the lowest.
template <Value (*VALUE)(const BowlingTotals&), Best BEST>
std::vector<StatItem> bowling(const Seasons& seasons) {
    return rankPlayers(bowlersOf(seasons), &Bowler::player, VALUE, BEST);
}

// One row for each innings or spell that has a value to show.
template <class Record, class Show>
std::vector<StatItem> rankRecords(const std::vector<const Record*>& records, std::shared_ptr<Player> Record::*playerOf,
                                  Show show) {
    struct Candidate {
        std::pair<int, int> rank;
        StatItem row;
    };
    std::vector<Candidate> candidates;
    for (const Record* record : records) {
        if (auto value = show(*record)) {
            candidates.push_back({record->rank(), {record->*playerOf, std::move(*value)}});
        }
    }
    // The pointers are taken once the candidates are complete, because a growing vector would move
    // them. The sort then shifts pointers and leaves the rows in place.
    std::vector<Candidate*> ranked;
    for (Candidate& candidate : candidates) {
        ranked.push_back(&candidate);
    }
    // A lower rank comes first, and equal ranks stay in the order of play.
    std::ranges::stable_sort(ranked, {}, &Candidate::rank);
    std::vector<StatItem> rows;
    rows.reserve(ranked.size());
    for (Candidate* candidate : ranked) {
        rows.push_back(std::move(candidate->row));
    }
    return rows;
}

// An innings of 0 has no row, whether he was out for a duck or did not bat.
std::vector<StatItem> highestScores(const Seasons& seasons) {
    return rankRecords(battersOf(seasons), &Batter::batsman, [](const Batter& batter) {
        return batter.runsScored == 0 ? std::nullopt : std::optional(std::to_string(batter.runsScored));
    });
}

// The lists include players who did not bowl, and blank figures leave them out. A spell without
// runs or wickets is dropped as well.
std::vector<StatItem> bestFigures(const Seasons& seasons) {
    return rankRecords(bowlersOf(seasons), &Bowler::player, [](const Bowler& bowler) {
        const bool isBlank = bowler.getRunsConceded() == 0 && bowler.getWicketsTaken() == 0;
        return isBlank ? std::nullopt : std::optional(bowler.getPrintableFigures());
    });
}

// A total of zero counts as no value, so a player without a single six is absent from that board.
template <auto COUNT, class Totals>
Value total(const Totals& totals) {
    return totals.*COUNT == 0 ? Value() : totals.*COUNT;
}

// Rounds before ranking, so that values which look the same on screen tie. With 2 decimals, 100
// runs for 3 dismissals rank as 33.33. A zero divisor gives no value.
Value quotient(int dividend, float divisor, int decimals) {
    return divisor == 0 ? Value() : roundToDecimals(static_cast<float>(dividend) / divisor, decimals);
}

// A batter who has never been out has no average and so no row, however many runs he has.
Value battingAverage(const BattingTotals& totals) {
    return quotient(totals.runs, static_cast<float>(totals.dismissals), 2);
}

// Cuts the fraction off instead of rounding: 50 runs from 30 balls are 166.67 and count as 166.
Value battingStrikeRate(const BattingTotals& totals) {
    return totals.balls == 0 ? Value()
                             : std::trunc(static_cast<float>(totals.runs) / static_cast<float>(totals.balls) * 100);
}

// Without a wicket there is no value; a zero here would top a board that ranks the lowest first.
Value bowlingAverage(const BowlingTotals& totals) {
    return quotient(totals.runs, static_cast<float>(totals.wickets), 3);
}

Value bowlingStrikeRate(const BowlingTotals& totals) {
    return quotient(totals.balls, static_cast<float>(totals.wickets), 3);
}

// The overs are a fraction, so the balls of an unfinished over count for their share.
Value economy(const BowlingTotals& totals) {
    return quotient(totals.runs, static_cast<float>(totals.balls) / Over::LEGAL_BALLS, 3);
}

constexpr StatsBase MOST_RUNS{"Batting", "Runs", batting<total<&BattingTotals::runs>>};
constexpr StatsBase MOST_WICKETS{"Bowling", "Wickets", bowling<total<&BowlingTotals::wickets>, Best::HIGHEST>};

// Screens list the titles in this order and take the categories from it by first appearance.
constexpr auto STATISTICS = std::to_array<StatsBase>({
    MOST_RUNS,
    {"Batting", "Average", batting<battingAverage>},
    {"Batting", "Strike Rate", batting<battingStrikeRate>},
    {"Batting", "Highest Scores", highestScores},
    {"Batting", "Fifties", batting<total<&BattingTotals::fifties>>},
    {"Batting", "Hundreds", batting<total<&BattingTotals::hundreds>>},
    {"Batting", "Fours", batting<total<&BattingTotals::fours>>},
    {"Batting", "Sixes", batting<total<&BattingTotals::sixes>>},
    {"Batting", "Not Outs", batting<total<&BattingTotals::notOuts>>},
    MOST_WICKETS,
    {"Bowling", "Average", bowling<bowlingAverage, Best::LOWEST>},
    {"Bowling", "Strike Rate", bowling<bowlingStrikeRate, Best::LOWEST>},
    {"Bowling", "Economy", bowling<economy, Best::LOWEST>},
    {"Bowling", "Best Figures", bestFigures},
});

} // namespace

std::span<const StatsBase> StatsBase::all() {
    return STATISTICS;
}

const StatsBase& StatsBase::mostRuns() {
    return MOST_RUNS;
}

const StatsBase& StatsBase::mostWickets() {
    return MOST_WICKETS;
}

} // namespace kivo
