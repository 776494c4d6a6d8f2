#pragma once

#include <array>
#include <string_view>

namespace kivo {

class Archive;

enum class SimulationSpeed { SLOW, MEDIUM, FAST, VERY_FAST };

// How the user likes to watch a match.
class SimulationSettings {
public:
    // In the order of `SimulationSpeed`.
    static constexpr std::array<std::string_view, 4> simulationSpeedOptions{"Slow", "Medium", "Fast", "Very Fast"};

    bool stopAtEndOfOver = false;
    bool stopOnFallOfWicket = true;
    SimulationSpeed speed = SimulationSpeed::MEDIUM;
    bool runsWicketsReversed = false;
    bool hideInningsIntroAnimation = false;
    bool stopAtEndOfPowerPlay = false;
    bool stopBeforeFreeHit = false;

    // A watched ball takes three such waits.
    int getTenthsOfSecondsToWait() const;

    static constexpr std::string_view SAVED_NAME = "SimulationSettings";
    void savedFields(Archive& archive);
};

} // namespace kivo
