#pragma once

#include "foundation/date_time.h"

#include <memory>
#include <string_view>

namespace kivo {

class Archive;
class LegendaryTeam;
class MatchDayCalendarItem;
class Scorecard;
class Team;

// One chance, open for three days of the trusted clock, to play a team of legends.
class MatchCenterLegendsMatch {
public:
    static constexpr std::chrono::days WINDOW{3};
    static constexpr int REWARD_COINS = 50;

    MatchCenterLegendsMatch() = default;
    MatchCenterLegendsMatch(DateTime start, const LegendaryTeam& opponent);

    DateTime startTime;
    DateTime endTime;
    std::shared_ptr<Team> opponentTeam;
    std::shared_ptr<MatchDayCalendarItem> calendarItem;
    // Empty until it is played.
    std::shared_ptr<Scorecard> scorecard;
    bool rewardsClaimed = false;

    bool hasMatchEnded(DateTime now) const { return endTime < now || scorecard; }
    bool hasRewardToClaim() const;
    // Pays for a win, once.
    void claimReward();

    static constexpr std::string_view SAVED_NAME = "MatchCenterLegendsMatch";
    void savedFields(Archive& archive);
};

} // namespace kivo
