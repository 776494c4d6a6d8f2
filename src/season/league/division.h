#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kivo {

class Archive;
class League;
class Season;
class Team;

// An even number of clubs who play each other, and what each final position is worth.
class Division {
public:
    static constexpr int CHAMPIONS_LEAGUE_NUMBER = 0;

    std::vector<std::shared_ptr<Team>> teams;
    // 1 is the top division.
    int divisonNumber = 0;
    // Both are indexed by final position; index 0 is unused.
    std::vector<int> reputationChange;
    std::vector<int> winnings;

    // Splits a new career's clubs by strength, Division 1 first. The user's club starts at the bottom.
    static std::vector<std::shared_ptr<Division>> getInitialDivisions(const League& league);
    static int getExpectedDivisions(int numTeams);
    // Promotes and relegates in fresh copies of the divisions, so that the finished season keeps its own.
    static void processEndOfSeasonDivsionChanges(const Season& finished,
                                                 std::vector<std::shared_ptr<Division>>& divisions);

    // Tables by position, rising from `lastPlace`. A reputation change is never 0.
    static std::vector<int> getReputationValues(int lastPlace, int numTeams);
    static std::vector<int> getWinningValues(int lastPlace, int numTeams, int step);

    bool isChampionsLeague() const { return divisonNumber == CHAMPIONS_LEAGUE_NUMBER; }
    bool isFirstDivision() const { return divisonNumber == 1; }
    bool isLastDivision() const;
    bool promotes() const { return !isChampionsLeague() && !isFirstDivision(); }
    bool relegates() const { return !isChampionsLeague() && !isLastDivision(); }
    bool isUserTeamDivision() const;

    int getWinningsForPosition(int position) const { return winnings.at(position); }
    std::string printableDivsionTitle() const;
    // Numbered lines.
    std::vector<std::string> getDivisonRules() const;

    static constexpr std::string_view SAVED_NAME = "Division";
    void savedFields(Archive& archive);
};

} // namespace kivo
