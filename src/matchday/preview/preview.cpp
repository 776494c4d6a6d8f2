/*
 * Prepares the screen before a match from the fixture in the scene inputs: teams, venue, weather,
 * pitch and a win prediction. All of it is set at the start, and a timed flag then tells the view
 * to reveal it. Going on hands the same fixture to the lineup choice.
 */
#include "matchday/preview/preview.h"

#include "core/team/team.h"
#include "core/utils/utils.h"
#include "engagement/assistant/assistant.h"
#include "match/preparation/preparation.h"
#include "season/calendar/match_day_calendar_item.h"
#include "shell/navigation/navigation.h"

namespace kivo {

void Preview::onClickNext() {
    Navigation::loadPreviewSelectLineup(sceneInputs().preview.item);
}

void Preview::onStart() {
    constexpr double REVEAL_SECONDS = 2.8;
    MatchDayCalendarItem& fixture = *sceneInputs().preview.item;
    const PitchConditions& pitch = fixture.getPitchConditions();
    teams = PreviewTeams::of(fixture);
    venue = TownOnMap::of(fixture.homeTeam->location);
    temperature = qs(utils::getWeatherForDisplay(fixture.weatherConditions.temperature));
    isSunny = fixture.weatherConditions.isSunny();
    pitchPicture = qs(pitch.spriteName);
    pitchConditionsText = qs(pitch.type);
    idealForText = qs(pitch.suits);
    winPrediction = getWinPrediction(fixture);
    // Only the flag changes after the delay, since the values are already in place.
    jobs.after(REVEAL_SECONDS, [this] {
        isRevealed = true;
        emit changed();
    });
}

std::string Preview::getAssistantOverlayText() const {
    return std::string(Assistant::CALENDAR);
}

} // namespace kivo
