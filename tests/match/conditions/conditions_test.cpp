/*
 * Scripts the random draws behind weather and pitch and checks both the outcome and the bounds of
 * each draw. Since the script is a plain list of numbers, the order of the draws is part of what
 * is tested.
 */
#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/team/team.h"
#include "season/calendar/match_day_calendar_item.h"
#include "season/league/league.h"
#include "support/scripted_draws.h"
#include "support/test_career.h"

#include <gtest/gtest.h>

namespace kivo {
namespace {

TEST(WeatherConditions, SunnyDaysAreWarmerThanCloudyOnes) {
    // The draws to feed in, the weather they should give and the exclusive upper bound expected
    // for each draw.
    struct Case {
        std::vector<int> draws;
        std::string type;
        std::vector<int> bounds;
    };
    // The first draw picks the type, the second the temperature. Sunny days reach 34, cloudy ones
    // only 21.
    for (const auto& [draws, type, bounds] : {Case{{0, 34}, "Sunny", {2, 35}}, Case{{1, 10}, "Cloudy", {2, 22}}}) {
        const ScriptedDraws script(draws);
        const WeatherConditions weather = WeatherConditions::generateRandomWeatherConditions();
        EXPECT_EQ(std::pair(weather.type, weather.temperature), std::pair(type, draws[1]));
        EXPECT_EQ(weather.isSunny(), type == "Sunny");
        EXPECT_EQ(script.bounds, bounds);
    }
}

TEST(PitchConditions, AFixtureDrawsItsWeatherAndThenOneOfFourPitches) {
    const TestCareer career;
    const auto& clubs = GameManager::game().league->teams;
    // Listed in the order of the draw, so that the index equals the number drawn.
    const PitchConditions* pitches[] = {&PitchConditions::CRACKED_AND_UNEVEN, &PitchConditions::GREEN_BELT,
                                        &PitchConditions::FLAT_TRACK, &PitchConditions::MIXED};
    for (int drawn = 0; drawn < 4; ++drawn) {
        // Cloudy, 15 degrees, then the pitch.
        const ScriptedDraws script({1, 15, drawn});
        MatchDayCalendarItem fixture(clubs.at(0), clubs.at(1), 0, {});
        EXPECT_EQ(fixture.getPitchConditions(), *pitches[drawn]);
        EXPECT_EQ(fixture.weatherConditions.temperature, 15);
        EXPECT_EQ(script.bounds, (std::vector{2, 22, 4}));
    }
}

} // namespace

} // namespace kivo
