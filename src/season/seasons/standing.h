#pragma once

#include <memory>
#include <vector>

namespace kivo {

class Scorecard;
class Team;

// One club's line of a league table.
struct Standing {
    std::shared_ptr<Team> team;
    int won = 0;
    int lost = 0;
    int tied = 0;
    float netRunRate = 0;

    int played() const { return won + lost + tied; }
    int points() const { return 3 * won + tied; }

    // Counts the club's matches among these. `team` is left empty.
    static Standing of(const Team& club, const std::vector<std::shared_ptr<Scorecard>>& scorecards);

    // By points, then net run rate, then name.
    static std::vector<Standing> table(const std::vector<std::shared_ptr<Team>>& teams,
                                       const std::vector<std::shared_ptr<Scorecard>>& scorecards);
};

} // namespace kivo
