#pragma once

#include <memory>

namespace kivo {

class MatchDayCalendarItem;
class Team;

// The user's chance in percent, from 10 to 90.
int getWinPrediction(const MatchDayCalendarItem& fixture);

enum class LineupFault { NONE, NOT_ENOUGH_PLAYERS, INJURED_PLAYER, EXPIRED_CONTRACT, UNAVAILABLE_PLAYER };

// The first thing that keeps the club's eleven from playing. Substitutes do not matter.
LineupFault checkLineup(const Team& club);

struct Toss {
    bool isHeads = false;
    bool isWon = false;

    static Toss call(bool calledHeads);
    // What the opponent decides after winning it.
    static bool drawUserBatsFirst();
};

// Starts the user's match, of any competition, and opens its first innings.
void startUserMatch(const std::shared_ptr<MatchDayCalendarItem>& fixture, bool userBatsFirst);

} // namespace kivo
