#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kivo {

class Player;
class Season;

// One row of a leaderboard, with its value as it is shown.
struct StatItem {
    std::shared_ptr<Player> player;
    std::string value;
};

// One leaderboard over league and champions-league matches. Nothing is kept between requests.
struct StatsBase {
    using Seasons = std::vector<std::shared_ptr<Season>>;

    // "Batting" or "Bowling".
    std::string_view category;
    std::string_view title;
    // Best first. Rows that show the same value keep the order in which their players first appeared.
    std::vector<StatItem> (*getStatItems)(const Seasons& seasons);

    // In the order in which the statistics screen lists them.
    static std::span<const StatsBase> all();
    static const StatsBase& mostRuns();
    static const StatsBase& mostWickets();
};

} // namespace kivo
