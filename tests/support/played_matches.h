#pragma once

#include <memory>

namespace kivo {

class MatchDayCalendarItem;
class Scorecard;
class Team;

// Each of these acts on the career in play.

// Gives every player this value in all four skills, and takes away the traits and the captain.
void setSkills(Team& team, int skill);

// Plays a match unwatched, the home club batting first.
std::shared_ptr<Scorecard> playUnwatched(const std::shared_ptr<MatchDayCalendarItem>& fixture);
void playRound();
// Plays the rounds that are left. The finished season stays current.
void playSeason();
// Moves the user's club of a new Vantrell career to Division 1 and keeps it there for that many whole seasons.
void playEightClubSeasons(int seasons);

// A finished match with these totals, which is filed nowhere. The home club batted first, and the chase took
// that many balls.
std::shared_ptr<Scorecard> scorecardWith(const std::shared_ptr<MatchDayCalendarItem>& fixture, int firstRuns,
                                         int secondRuns, int ballsOfChase = 120);

struct InningsScore {
    int runs;
    int wickets;
};

// The same for a new fixture of the user's club.
Scorecard finishedMatch(bool userBatsFirst, int firstRuns, InningsScore chase);

} // namespace kivo
