#pragma once

#include "season/calendar/match_day_calendar_item.h"
#include "season/league/division.h"
#include "season/seasons/standing.h"

namespace kivo {

// One year of one division. Games are played in calendar order, so scorecard i is the result of fixture i.
class Season {
public:
    // The last whose dates can be saved.
    static constexpr int LAST_YEAR = 9999;

    Season() = default;
    Season(std::shared_ptr<Division> playedIn, int seasonYear);

    std::vector<std::shared_ptr<MatchDayCalendarItem>> calendar;
    std::shared_ptr<Division> division;
    int year = 0;
    std::vector<std::shared_ptr<Scorecard>> scorecards;
    bool isPrizeAwarded = false;

    const std::vector<std::shared_ptr<Team>>& teams() const { return division->teams; }

    // Progress. Rounds are numbered from 1, and the next round counts as remaining.
    int numGames() const;
    int gamesPerRound() const { return static_cast<int>(teams().size()) / 2; }
    int getNumRounds() const { return numGames() / gamesPerRound(); }
    int nextGame() const { return static_cast<int>(scorecards.size()); }
    int nextRoundNumber() const { return nextGame() / gamesPerRound() + 1; }
    int getRoundsRemaining() const { return getNumRounds() - nextRoundNumber() + 1; }
    // From 1 before the first round down to 0.
    float getPercentOfSeasonRemaining() const;
    bool isEndOfSeason() const { return nextGame() == numGames(); }

    // Fixtures. Past the end of the season `getNextGame` throws and the next two give nothing.
    const std::shared_ptr<MatchDayCalendarItem>& getNextGame() const;
    std::vector<std::shared_ptr<MatchDayCalendarItem>> getGamesInNextRound() const;
    std::shared_ptr<MatchDayCalendarItem> getPlayerNextGame() const;
    std::vector<std::shared_ptr<MatchDayCalendarItem>> getPlayerCalendar(const Team& team) const;

    // Results, as far as they have been played.
    std::vector<std::shared_ptr<Scorecard>> getScorecardsForRound(int roundNumber) const;
    std::vector<std::shared_ptr<Scorecard>> getScorecardsForTeam(const Team& team) const;
    std::shared_ptr<Scorecard> getScorecardForMatchDay(int matchNumber) const;

    // The table, worked out afresh on every call.
    std::vector<Standing> getStandings() const { return Standing::table(teams(), scorecards); }
    std::vector<std::shared_ptr<Team>> getTeamsSortedByPoints() const;
    int getGamesWonFor(const Team& team) const { return ClubRecord::of(team, scorecards).won; }
    float getNRR(const Team& team) const { return ClubRecord::of(team, scorecards).netRunRate; }

    // From 1; 0 when the user's club is not in the division.
    int getUserTeamLeaguePosition() const;
    bool isUserTeamPromoted() const;
    bool isUserTeamRelegated() const;

    // Pays the user's club the prize money and reputation of its final position, once, when all games are played.
    void awardPrize();

    static constexpr std::string_view SAVED_NAME = "Season";
    void savedFields(Archive& archive);
    void afterRead();
};

} // namespace kivo
