#pragma once

#include <string_view>

namespace kivo {

class Archive;
class Player;
class Scorecard;

// A player's fitness, and the tiredness traits that follow from it.
struct FitnessManager {
    static constexpr std::string_view SAVED_NAME = "FitnessManager";
    static constexpr int FULL_FITNESS = 100;

    int fitness = FULL_FITNESS;

    // Playing tires him; sitting a match out rests him.
    void computeFitnessForPlayer(const Scorecard& scorecard, Player& player);
    void resetFitness(Player& player);

    std::string_view getFitnessDesc() const;

    void savedFields(Archive& archive);
};

} // namespace kivo
