#pragma once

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

    void savedFields(Archive& archive);
};

} // namespace kivo
