#pragma once

#include <optional>
#include <string_view>

namespace kivo {

class Archive;

class WheelOfFortuneManager {
public:
    static constexpr std::string_view SAVED_NAME = "WheelOfFortuneManager";

    int spinsLeft = 1;
    // The count before the last addition, from which the pop-up counts up.
    int previousSpinsLeft = 0;

    void addAdditionalSpins(int spins);
    // Uses up a spin, and gives the number of segments by which the wheel moves on. Empty when none is left.
    std::optional<int> spin();

    void savedFields(Archive& archive);
};

} // namespace kivo
