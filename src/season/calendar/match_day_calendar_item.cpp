/*
 * Holds a fixture with the weather and pitch drawn when it is made, and answers questions from the
 * user's side of it. The pitch can still change afterwards, when it is asked for at the user's own
 * ground.
 */
#include "season/calendar/match_day_calendar_item.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/team/stadium.h"
#include "core/team/team.h"
#include "foundation/archive/archive.h"

namespace kivo {

// Members are initialised in the order of their declaration, so the weather is drawn before the
// pitch.
MatchDayCalendarItem::MatchDayCalendarItem(std::shared_ptr<Team> home, std::shared_ptr<Team> away, int number,
                                           DateTime date, MatchType type)
    : dateTime(date),
      homeTeam(std::move(home)),
      awayTeam(std::move(away)),
      matchNumber(number),
      weatherConditions(WeatherConditions::generateRandomWeatherConditions()),
      matchType(std::move(type)),
      m_pitchConditions(PitchConditions::generateRandomGroundConditions()) {}

bool MatchDayCalendarItem::isUserTeamGame() const {
    return homeTeam->isUserTeam() || awayTeam->isUserTeam();
}

const std::shared_ptr<Team>& MatchDayCalendarItem::opponentOfUser() const {
    // Meant for the user's fixtures; between two other clubs it gives the away team.
    return awayTeam->isUserTeam() ? homeTeam : awayTeam;
}

const PitchConditions& MatchDayCalendarItem::getPitchConditions() {
    if (homeTeam->isUserTeam()) {
        const Stadium& stadium = *GameManager::game().stadium;
        if (stadium.isPitchCustomisationUnlocked && m_pitchConditions != stadium.selectedPitchConditions) {
            // The choice is stored over the drawn pitch, so it is also what savedFields writes
            // from then on.
            m_pitchConditions = stadium.selectedPitchConditions;
        }
    }
    return m_pitchConditions;
}

void MatchDayCalendarItem::savedFields(Archive& archive) {
    archive.field("dateTime", dateTime);
    // Both teams are required because the methods above dereference them without a null check.
    archive.requiredField("homeTeam", homeTeam);
    archive.requiredField("awayTeam", awayTeam);
    archive.field("matchNumber", matchNumber, 0, 1000);
    archive.field("weatherConditions", weatherConditions);
    archive.field("pitchConditions", m_pitchConditions);
    archive.field("matchType", matchType);
}

} // namespace kivo
