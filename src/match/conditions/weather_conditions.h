#pragma once

#include <string>
#include <string_view>

namespace kivo {

class Archive;

// Shown before a match; it has no effect on play.
struct WeatherConditions {
    std::string type;
    // Degrees Celsius.
    int temperature = 0;

    static WeatherConditions generateRandomWeatherConditions();

    bool isSunny() const;

    static constexpr std::string_view SAVED_NAME = "WeatherConditions";
    void savedFields(Archive& archive);
};

} // namespace kivo
