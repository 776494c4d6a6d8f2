// Which clubs play in which division: the first split, and the moves at the end of each season.

#include "core/money/money.h"
#include "core/team/team.h"
#include "season/league/division.h"
#include "season/league/league.h"
#include "season/seasons/season.h"

#include <algorithm>

namespace kivo {
namespace {

constexpr int BOTTOM_DIVISION_SIZE = 4;
constexpr int LAST_PLACE_REPUTATION = -2;
constexpr int LOWEST_PRIZE = 3 * Money::HUNDRED_THOUSAND;
// Between neighbouring places, and between the last places of neighbouring divisions.
constexpr int PRIZE_STEP = Money::FIFTY_THOUSAND;

// Divisions above the bottom one have six clubs, until those left make two of eight or a last one of up to ten.
int nextDivisionSize(int clubsLeft) {
    if (clubsLeft <= 10) {
        return clubsLeft;
    }
    return clubsLeft == 16 ? 8 : 6;
}

// From the bottom division up.
std::vector<int> divisionSizes(int numTeams) {
    std::vector<int> sizes{std::min(numTeams, BOTTOM_DIVISION_SIZE)};
    for (int left = numTeams - sizes.back(); left > 0; left -= sizes.back()) {
        sizes.push_back(nextDivisionSize(left));
    }
    return sizes;
}

struct Movers {
    std::shared_ptr<Team> best;
    std::shared_ptr<Team> worst;
};

// Only the user's division has played; elsewhere ability decides.
Movers moversOf(const Division& division, const Season& finished) {
    if (division.isUserTeamDivision()) {
        const auto table = finished.getTeamsSortedByPoints();
        return {table.front(), table.back()};
    }
    auto clubs = division.teams;
    const auto best = *std::ranges::max_element(clubs, {}, &Team::getTeamAbility);
    // Among equals, one club must not go both up and down.
    if (division.promotes()) {
        std::erase(clubs, best);
    }
    return {best, *std::ranges::min_element(clubs, {}, &Team::getTeamAbility)};
}

void move(const std::shared_ptr<Team>& club, Division& from, Division& to) {
    to.teams.push_back(club);
    std::erase(from.teams, club);
}

} // namespace

int Division::getExpectedDivisions(int numTeams) {
    return static_cast<int>(divisionSizes(numTeams).size());
}

std::vector<std::shared_ptr<Division>> Division::getInitialDivisions(const League& league) {
    auto weakestFirst = league.teams;
    std::erase(weakestFirst, league.playerTeam);
    std::ranges::stable_sort(weakestFirst, {}, &Team::getTeamAbility);
    weakestFirst.insert(weakestFirst.begin(), league.playerTeam);

    const std::vector<int> sizes = divisionSizes(static_cast<int>(weakestFirst.size()));
    std::vector<std::shared_ptr<Division>> divisions;
    auto next = weakestFirst.begin();
    for (int rung = 0; const int size : sizes) {
        divisions.push_back(std::make_shared<Division>(Division{
            .teams = {next, next + size},
            .divisonNumber = static_cast<int>(sizes.size()) - rung,
            .reputationChange = getReputationValues(LAST_PLACE_REPUTATION, size),
            .winnings = getWinningValues(LOWEST_PRIZE + rung * PRIZE_STEP, size, PRIZE_STEP),
        }));
        next += size;
        ++rung;
    }
    std::ranges::reverse(divisions);
    return divisions;
}

void Division::processEndOfSeasonDivsionChanges(const Season& finished,
                                                std::vector<std::shared_ptr<Division>>& divisions) {
    if (finished.division->isChampionsLeague()) {
        return;
    }
    std::vector<Movers> movers;
    for (auto& division : divisions) {
        division = std::make_shared<Division>(*division);
        movers.push_back(moversOf(*division, finished));
    }
    for (std::size_t lower = 1; lower < divisions.size(); ++lower) {
        move(movers[lower].best, *divisions[lower], *divisions[lower - 1]);
    }
    for (std::size_t lower = 1; lower < divisions.size(); ++lower) {
        move(movers[lower - 1].worst, *divisions[lower - 1], *divisions[lower]);
    }
}

} // namespace kivo
