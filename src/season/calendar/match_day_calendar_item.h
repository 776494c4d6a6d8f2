#pragma once

#include "foundation/date_time.h"
#include "match/conditions/pitch_conditions.h"
#include "match/conditions/weather_conditions.h"
#include "match/controller/match_type.h"

#include <memory>

namespace kivo {

class Team;

// One fixture, of any competition.
class MatchDayCalendarItem {
public:
    MatchDayCalendarItem() = default;
    // Draws the weather and the pitch.
    MatchDayCalendarItem(std::shared_ptr<Team> home, std::shared_ptr<Team> away, int number, DateTime date,
                         MatchType type = MatchType::LEAGUE_MATCH);

    DateTime dateTime;
    std::shared_ptr<Team> homeTeam;
    std::shared_ptr<Team> awayTeam;
    // In a season, the index in its calendar.
    int matchNumber = 0;
    WeatherConditions weatherConditions;
    MatchType matchType = MatchType::LEAGUE_MATCH;

    bool involves(const Team& team) const { return homeTeam.get() == &team || awayTeam.get() == &team; }
    bool isUserTeamGame() const;
    const std::shared_ptr<Team>& opponentOfUser() const;

    // At the user's ground, a pitch that the user may choose replaces the drawn one.
    const PitchConditions& getPitchConditions();

    static constexpr std::string_view SAVED_NAME = "MatchDayCalendarItem";
    void savedFields(Archive& archive);

private:
    PitchConditions m_pitchConditions = PitchConditions::MIXED;
};

} // namespace kivo
