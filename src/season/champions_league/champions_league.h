#pragma once

#include <memory>

namespace kivo {

class Season;
enum class LeagueType;

// An extra season, in the same year, against the champions of other countries' leagues.
class ChampionsLeague {
public:
    // The places in Division 1 that qualify; 0 for a league that sends nobody.
    static int getSpots(LeagueType leagueType);

    // Both judge the current season, which at the change of season is the finished one.
    static bool isChampionsLeagueQualified();
    static std::shared_ptr<Season> startChampionsLeagueSeason(int year);
};

} // namespace kivo
