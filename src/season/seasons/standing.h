#pragma once

#include <memory>
#include <vector>

namespace kivo {

class Scorecard;
class Team;

// How a club has done in its matches.
struct ClubRecord {
    int won = 0;
    int lost = 0;
    int tied = 0;
    float netRunRate = 0;

    int played() const { return won + lost + tied; }
    int points() const { return 3 * won + tied; }

    // Counts the club's matches among these.
    static ClubRecord of(const Team& club, const std::vector<std::shared_ptr<Scorecard>>& scorecards);
};

// One club's line of a league table.
struct Standing : ClubRecord {
    std::shared_ptr<Team> team;

    // By points, then net run rate, then name.
    static std::vector<Standing> table(const std::vector<std::shared_ptr<Team>>& teams,
                                       const std::vector<std::shared_ptr<Scorecard>>& scorecards);
};

} // namespace kivo
