/*
 * Rolls sunny or cloudy weather with equal chance, each with its own temperature range, and passes
 * both values to the archive.
 */
#include "match/conditions/weather_conditions.h"

#include "core/utils/coin_flip.h"
#include "foundation/archive/archive.h"
#include "foundation/random.h"

namespace kivo {
namespace {

// Shared by the generator and isSunny, which compares text, so the two can't drift apart.
constexpr const char* SUNNY = "Sunny";

} // namespace

WeatherConditions WeatherConditions::generateRandomWeatherConditions() {
    if (CoinFlip::flip()) {
        return {SUNNY, rng::range(20, 35)};
    }
    return {"Cloudy", rng::range(10, 22)};
}

bool WeatherConditions::isSunny() const {
    return type == SUNNY;
}

void WeatherConditions::savedFields(Archive& archive) {
    archive.field("type", type);
    archive.field("temperature", temperature, -100, 100);
}

} // namespace kivo
